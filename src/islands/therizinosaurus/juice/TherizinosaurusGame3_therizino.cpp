/*
 * Plays the character's animations in one of two ways: looped until something replaces them, or
 * once with a return to idle. The methods choose the name and keep the flags in step. _victory
 * marks the beckoning pose, and one flag per side holds back a second scratch while the first
 * still plays.
 */
#include "islands/therizinosaurus/juice/TherizinosaurusGame3_therizino.h"

#include "engine/core/Log.h"
#include "foundation/core/Extensions.h"
#include "islands/therizinosaurus/TherizinosaurusConst.h"

using namespace Tovan;
using C = TherizinosaurusConst;

void TherizinosaurusGame3_therizino::PlayAnimation(std::string_view name, bool addIdleAni, Action endCallback) {
    // A loop has no end to report, so endCallback is dropped here.
    if (!addIdleAni) {
        _therizinoSkelAni->SetAnimation(name, true);
        return;
    }
    const Ref<TrackEntry> entry = _therizinoSkelAni->PlayOnceThenLoop(name, C::GAME3_THERIZINO_ANI_NAME_IDLE);
    if (entry && endCallback) entry->onComplete.Listen(std::move(endCallback));
}

void TherizinosaurusGame3_therizino::PlayIdle() {
    _victory = false;
    PlayAnimation(C::GAME3_THERIZINO_ANI_NAME_IDLE, false);
}

void TherizinosaurusGame3_therizino::PlayVictory() {
    _victory = true;
    PlayAnimation(C::GAME3_THERIZINO_ANI_NAME_VICTORY, false);
}

void TherizinosaurusGame3_therizino::PlayCutFruit(bool isRight) {
    _victory = false;
    // The cut replaces a scratch that may be playing, so both sides are opened here rather than
    // left to that scratch's end.
    isRightCuttingSpace = isLeftCuttingSpace = false;
    PlayAnimation(isRight ? C::GAME3_THERIZINO_ANI_NAME_CUT_RIGHT_FRUIT : C::GAME3_THERIZINO_ANI_NAME_CUT_LEFT_FRUIT,
                  true);
}

void TherizinosaurusGame3_therizino::PlayCutBomb(bool isRight) {
    _victory = false;
    isRightCuttingSpace = isLeftCuttingSpace = false;
    PlayAnimation(isRight ? C::GAME3_THERIZINO_ANI_NAME_CUT_RIGHT_BOMB : C::GAME3_THERIZINO_ANI_NAME_CUT_LEFT_BOMB,
                  true);
}

void TherizinosaurusGame3_therizino::PlayDrink() {
    PlayAnimation(C::GAME3_THERIZINO_ANI_NAME_DRINK, true);
}

void TherizinosaurusGame3_therizino::PlayHappy() {
    PlayAnimation(C::GAME3_THERIZINO_ANI_NAME_HAPPY, false);
}

void TherizinosaurusGame3_therizino::PlayCut(bool isRight) {
    Log::Info("right");
    // Cleared before the early return, so even a scratch that is held back ends the victory state.
    _victory = false;
    bool& isCutting = isRight ? isRightCuttingSpace : isLeftCuttingSpace;
    // Each side blocks only itself: a left scratch may still cut into a right one.
    if (isCutting) return;
    isCutting = true;
    Extensions::PlaySoundEffect(soundScData, isRight ? "scratchR" : "scratchL");
    PlayAnimation(isRight ? C::GAME3_THERIZINO_ANI_NAME_CUT_RIGHT : C::GAME3_THERIZINO_ANI_NAME_CUT_LEFT, true,
                  {this, [this, isRight] { (isRight ? isRightCuttingSpace : isLeftCuttingSpace) = false; }});
}
