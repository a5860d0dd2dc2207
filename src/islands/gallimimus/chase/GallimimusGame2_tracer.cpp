/*
 * Keeps the predator's state in step with its looping animation and moves it in and out of the
 * scene. The chase compares that state to see whether a phase has changed, so whatever sets an
 * animation here sets the state too. Step and roar sounds and the screen shake follow the
 * skeleton's events instead.
 */
#include "islands/gallimimus/chase/GallimimusGame2_tracer.h"

#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/util/Util.h"
#include "islands/gallimimus/GallimimusConst.h"

namespace Tovan::Dino::Gallimimus {

using State = GallimimusGame2_tracerAniState;

void GallimimusGame2_tracer::Start() {
    _skelAni->onEvent.Listen(this, &GallimimusGame2_tracer::OnSkeletonEvent);
}

// A type or state without an animation gives an empty name, which SetState passes on as it is.
std::string GallimimusGame2_tracer::AniName(State state) const {
    if (_eTracerType == GallimimusGame2_tracerType::Tyrano) {
        switch (state) {
            case State::Idle:
                return GallimimusConst::GAME2_TYRANO_ANI_NAME_IDLE;
            case State::Run:
                return GallimimusConst::GAME2_TYRANO_ANI_NAME_RUN;
            case State::Attack:
                return GallimimusConst::GAME2_TYRANO_ANI_NAME_ATTACK;
            case State::FastRun:
                return GallimimusConst::GAME2_TYRANO_ANI_NAME_FASTRUN;
            default:
                return "";
        }
    }
    if (_eTracerType == GallimimusGame2_tracerType::Crano) {
        switch (state) {
            case State::Idle:
                return GallimimusConst::GAME2_CARNO_ANI_NAME_IDLE;
            case State::Run:
                return GallimimusConst::GAME2_CARNO_ANI_NAME_RUN;
            case State::Attack:
                return GallimimusConst::GAME2_CARNO_ANI_NAME_ATTACK;
            case State::FastRun:
                return GallimimusConst::GAME2_CARNO_ANI_NAME_FASTRUN;
            default:
                return "";
        }
    }
    return "";
}

// Makes no check for an unchanged state: the chase's Update compares AniState first, or it would
// set the animation anew each frame.
void GallimimusGame2_tracer::SetState(State state) {
    _eTracerAniState = state;
    _skelAni->SetAnimation(AniName(state), true);
}

void GallimimusGame2_tracer::PlayFastRunAction() {
    _eTracerAniState = State::FastRun;
    // Sounds at each call, so the caller must call only on a change of state.
    Extensions::PlaySoundEffect(soundScData, "boost", _eTracerType == GallimimusGame2_tracerType::Tyrano ? 0 : 1);
    _skelAni->SetAnimation(AniName(State::FastRun), true);
}

void GallimimusGame2_tracer::EnterAction(float startPosX, float moveEndPosX, float speed, Action moveEndCallback) {
    object->SetLocalPosition({startPosX, object->LocalPosition().y});
    PlayRunAction();
    Animate(object)
        .LocalX(moveEndPosX)
        .Over(std::abs(startPosX - moveEndPosX) / std::max(speed, 1.f))
        .OnComplete(this, [this, moveEndCallback] {
            // Idle comes before the callback, because that opens the game and Update recognises a
            // new pursuit by a state other than Run or FastRun.
            PlayIdleAction();
            moveEndCallback();
        });
}

void GallimimusGame2_tracer::PlayExitAction(float moveEndPosX, float moveSpeed) {
    // Set before the run starts, so that the retreat makes no step sounds. Nothing in this class
    // clears it.
    isExit = true;
    PlayRunAction();
    const float x = object->LocalPosition().x;
    Animate(object).LocalX(moveEndPosX).Over(std::abs(x - moveEndPosX) / std::max(moveSpeed, 1.f));
}

void GallimimusGame2_tracer::OnSkeletonEvent(const std::string& name) {
    if (isExit || Util::instance()->isEnd) return;
    const auto has = [&name](std::string_view part) { return name.find(part) != std::string::npos; };
    // The roar goes by the object's name, not by _eTracerType; the chase picks its opening line by
    // that name too. Under another name the roar is silent.
    if (has("attack")) {
        if (object->Name() == "tyrano")
            Extensions::PlaySoundEffect(soundScData, "tyrano_attack");
        else if (object->Name() == "carno")
            Extensions::PlaySoundEffect(soundScData, "carno_attack");
    } else if (has("run1") || has("run2")) {
        // The search minds upper and lower case, so "fastRun1" doesn't match "run1" and still
        // reaches its own branch.
        Extensions::PlaySoundEffect(soundScData, "dino_run");
    } else if (has("fastRun1")) {
        Extensions::PlaySoundEffect(soundScData, "dino_fastrun");
        // An ordinary tap clears the boost, so a fast step after it no longer shakes the screen.
        if (_isBoost && _screenShakeTween) _screenShakeTween->Restart();
    }
}

}  // namespace Tovan::Dino::Gallimimus
