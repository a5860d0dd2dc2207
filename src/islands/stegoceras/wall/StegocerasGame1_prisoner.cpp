/*
 * Plays a friend's animations and tells from its collider's overlaps whether a stone still covers
 * it. Start leaves it small and afraid; PlayJumpAndMove later runs two tweens side by side, one
 * for the place and one for the size. The looping moves all pass through PlayAni.
 */
#include "islands/stegoceras/wall/StegocerasGame1_prisoner.h"

#include <cmath>

#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "islands/stegoceras/StegocerasConst.h"
#include "islands/stegoceras/wall/StegocerasGame1_brick.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Stegoceras {

namespace {

/// Friends left of this x face left as they run out.
constexpr float MIDDLE_X = 640;

}  // namespace

void StegocerasGame1_prisoner::Start() {
    PlayAni(StegocerasConst::GAME1_PRISONER_ANI_NAME_AFRAID, false);
    object->SetLocalScale(Vec2(_gameData->_prisonerInitScale));
}

bool StegocerasGame1_prisoner::VisibleCharacter() const {
    // Only overlaps with a stone count; other colliders are ignored, and with no overlap at all
    // the friend is visible.
    for (const Ref<Collider>& other : GetComponent<Collider>()->Overlapping()) {
        if (other->GetComponent<StegocerasGame1_brick>()) return false;
    }
    return true;
}

void StegocerasGame1_prisoner::PlayIdle() {
    PlayAni(StegocerasConst::GAME1_PRISONER_ANI_NAME_WAIT, false);
}

void StegocerasGame1_prisoner::PlayJumpAndMove(Vec2 endPos, float moveTime) {
    // The flip comes before the scale is read below, so that the growth keeps the new facing. At
    // exactly 640 nothing is flipped.
    if (object->Position().x < MIDDLE_X) QelUtils::Flip(object);
    Extensions::PlaySoundEffect(soundScData, "run");
    PlayAni(StegocerasConst::GAME1_PRISONER_ANI_NAME_RUN, false);
    Animate(object).Position(endPos).Over(moveTime).Id(object);
    // Carries the facing into the target scale; a plain 1 would turn a mirrored friend round while
    // it grew.
    const float side = object->LocalScale().x < 0 ? -1.f : 1.f;
    // Independent of `moveTime`: 300 units at a speed of 150 grow for 2 seconds, however long the
    // run lasts.
    const float growSeconds = glm::distance(endPos, object->Position()) / _gameData->_priosnerMoveSpeed;
    Animate(object).Scale(Vec2(side, 1)).Over(growSeconds).Id(object);
}

void StegocerasGame1_prisoner::PlayHappyAction() {
    PlayAni(StegocerasConst::GAME1_PRISONER_ANI_NAME_HAPPY, false);
}

void StegocerasGame1_prisoner::PlayAni(std::string_view aniName, bool addIdle, Action endCallback) {
    if (addIdle) {
        _skelAni->PlayOnceThenLoop(aniName, StegocerasConst::GAME1_PRISONER_ANI_NAME_WAIT);
        return;
    }
    const Ref<TrackEntry> entry = _skelAni->SetAnimation(aniName, true);
    if (endCallback) entry->onComplete.Listen(this, [endCallback] { endCallback(); });
}

void StegocerasGame1_prisoner::StopAni() {
    _skelAni->timeScale = 0;
}

}  // namespace Tovan::Dino::Stegoceras
