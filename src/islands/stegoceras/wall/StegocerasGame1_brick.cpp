/*
 * Moves a stone through its states by swapping which child of its look is shown. Init picks the
 * look and enters the first state; DestroyAction works out the following state, while
 * SetStateBrick takes one as given, and all three hand over to CSetState. Init has to come first,
 * because CSetState reaches the state's child through the look that Init picks.
 */
#include "islands/stegoceras/wall/StegocerasGame1_brick.h"

#include "engine/core/Random.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/effects/TovanEffect.h"

namespace Tovan::Dino::Stegoceras {

namespace {

constexpr float BROKEN_SCALE = 0.3f;
constexpr float BREAK_SECONDS = 2;

}  // namespace

void StegocerasGame1_brick::Init() {
    object->SetLocalScale(Vec2(1));
    // The upper bound is left out of the draw, so with three looks the index is 0, 1 or 2.
    _curActiveBrickTypeObj = object->Child(Random::Range(0, object->ChildCount()));
    _curActiveBrickTypeObj->SetActive(true);
    StartRoutine(CSetState(StegocerasGame1_brickState::Normal, 0, false, false));
}

void StegocerasGame1_brick::DestroyAction(int crashCnt, bool isPlayAni, bool isByBomob) {
    // Without this stop a broken stone would go from 2 to 3, which is Length and no state to show.
    if (_brickState == StegocerasGame1_brickState::DIE) return;
    const auto next = static_cast<StegocerasGame1_brickState>(static_cast<int>(_brickState) + 1);
    StartRoutine(CSetState(next, crashCnt, isPlayAni, isByBomob));
}

void StegocerasGame1_brick::SetStateBrick(StegocerasGame1_brickState state, int crashCnt, bool isPlayAni,
                                          bool isByBomob) {
    StartRoutine(CSetState(state, crashCnt, isPlayAni, isByBomob));
}

Routine StegocerasGame1_brick::CSetState(StegocerasGame1_brickState state, int crashCnt, bool isPlayAni,
                                         bool isByBomob) {
    // None is -1 and so no child index; on the first call there is nothing to hide yet.
    if (_brickState != StegocerasGame1_brickState::None) {
        _curActiveBrickTypeObj->Child(static_cast<int>(_brickState))->SetActive(false);
    }
    _brickState = state;
    _curActiveBrickTypeObj->Child(static_cast<int>(state))->SetActive(true);

    if (state == StegocerasGame1_brickState::CRASH && !isByBomob) Extensions::PlaySoundEffect(soundScData, "brick0");
    if (state == StegocerasGame1_brickState::DIE) {
        if (!isByBomob) {
            Extensions::PlaySoundEffect(soundScData, "brick1");
            TovanEffect::instance()->ShowBling(object->Position(), true, 100, 1, 0, 1);
        }
        Animate(object).Scale(BROKEN_SCALE).Over(BREAK_SECONDS).Id(object);
        // Turned off before OnDie is raised, so a listener already finds the collider disabled.
        GetCollider()->SetEnabled(false);
        OnDie(this);
    }
    // A breaking stone gets no bump, since Bump ends by scaling back to 1 and would work against
    // the shrink.
    if (isPlayAni && state != StegocerasGame1_brickState::DIE) co_await Bump(crashCnt);
}

Routine StegocerasGame1_brick::Bump(int crashCnt) {
    GetComponent<SortingGroup>()->order = crashCnt;
    const float half = _gameData->_brickScaleDuration / 2;
    Animate(object).Scale(_gameData->_brickScaleEndValue).Over(half).Id(object);
    co_await Seconds(half);
    Animate(object).Scale(1).Over(half).Id(object);
    co_await Seconds(half);
}

}  // namespace Tovan::Dino::Stegoceras
