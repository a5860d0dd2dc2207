/*
 * Runs the charge and the return as a pair tied together by `startPos`, which HeadbuttAction
 * stores and ResetPosition goes back to. A charge is a chain: the squash, then on its completion
 * the animation, growth and movement together, then the caller's callback. HeadbuttAction does not
 * look at `_canHeadButt` itself, and only the end of ResetPosition sets it again, so each charge
 * needs a return after it.
 */
#include "islands/stegoceras/wall/StegocerasGame1_stego.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "islands/stegoceras/StegocerasConst.h"

namespace Tovan::Dino::Stegoceras {

namespace {

constexpr Vec2 SQUASHED{1, 0.8f};
constexpr float SQUASH_SECONDS = 0.2f;
/// The charges are "2", "3" and "4".
constexpr int FIRST_CHARGE = 2;
constexpr int AFTER_LAST_CHARGE = 5;

}  // namespace

void StegocerasGame1_stego::HeadbuttAction(Vec2 endPos, Action endCallback) {
    Log::Info("head butt");
    Tweens::Kill(object);
    // Taken anew at each charge, so one begun away from home would make that place the new home.
    startPos = object->Position();
    _canHeadButt = false;
    const std::string aniName = std::to_string(Random::Range(FIRST_CHARGE, AFTER_LAST_CHARGE));
    // Covers the movement only: 600 units at a speed of 1200 take 0.5 seconds, and with the squash
    // of 0.2 before it the arrival comes after about 0.7.
    const float duration = glm::distance(endPos, object->Position()) / _gameData->_stegoHeadButtStartSpeed;
    _skelAni->SetToSetupPose();
    // The pivot is what gets squashed, but the tween carries the id of `object`, so the Kill at
    // the start of either move stops it too.
    Animate(startScalingPivot)
        .Scale(SQUASHED)
        .Over(SQUASH_SECONDS, Ease::OutQuart)
        .Id(object)
        .OnComplete(this, [this, aniName, duration, endPos, endCallback] {
            PlayAni(aniName, true);
            startScalingPivot->SetLocalScale(Vec2(1));
            const Ease ease = _gameData->_stegoHeadButtStartEaseType;
            Animate(object).Scale(_gameData->_stegoHeadButtStartScale).Over(duration, ease).Id(object);
            Animate(object).Position(endPos).Over(duration, ease).Id(object).OnComplete(this, [endCallback] {
                endCallback();
            });
        });
}

void StegocerasGame1_stego::ResetPosition(Action endCallback) {
    Tweens::Kill(object);
    const float duration = _gameData->_stegoResetPosDuration;
    Animate(object).Scale(1).Over(duration).Id(object);
    Animate(object).Position(startPos).Over(duration).Id(object).OnComplete(this, [this, endCallback] {
        // Set before the callback, which can therefore already see that a new charge is allowed.
        _canHeadButt = true;
        endCallback();
        Log::Info("can head butt");
    });
}

void StegocerasGame1_stego::PlayHappyAction() {
    PlayAni(StegocerasConst::GAME1_STEGO_ANI_NAME_HAPPY, false);
}

void StegocerasGame1_stego::PlayAni(std::string_view aniName, bool addIdle) {
    if (addIdle) {
        _skelAni->PlayOnceThenLoop(aniName, StegocerasConst::GAME1_STEGO_ANI_NAME_IDLE);
    } else {
        _skelAni->SetAnimation(aniName, true);
    }
}

void StegocerasGame1_stego::StopAni() {
    _skelAni->timeScale = 0;
}

}  // namespace Tovan::Dino::Stegoceras
