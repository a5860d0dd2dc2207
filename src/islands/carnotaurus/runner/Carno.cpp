/*
 * Turns a press and release into a change of side or a jump, and plays the runner's animations and
 * sounds for the states the manager puts it in. OnPressed keeps the start point, OnReleased judges
 * the swipe and calls Move or Jump, and both of these report through onMove as they begin.
 * bCanMove, isCranoMove and isCranoJump bar a new swipe until the running one has ended. After a
 * stumble and at the goal, control goes back to the manager through StartMap and GameEnding.
 */
#include "islands/carnotaurus/runner/Carno.h"

#include "engine/core/Time.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "islands/carnotaurus/Const.h"
#include "islands/carnotaurus/runner/CarnoGame2Manager.h"

namespace Tovan::Dino::Carnotaurus::Game2 {

void Carno::Awake() {
    userInput->onPressed.Listen(this, &Carno::OnPressed);
    userInput->onReleased.Listen(this, &Carno::OnReleased);
}

void Carno::Start() {
    spineAni->onEvent.Listen(this, &Carno::OnSkeletonEvent);
}

void Carno::OnPressed(const UserInputEventData& touch) {
    pressedInputData = touch;
    prevInputPos = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
}

void Carno::OnReleased(const UserInputEventData& touch) {
    if (manager->bGameEnd) return;
    const Vec2 at = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
    const Vec2 delta = at - prevInputPos;
    // Y grows upward, and a swipe is up when it rises more than it goes sideways: (30, 80) is a
    // jump, (80, 30) a move to the right. A tap without travel or a downward swipe goes on to the
    // side test, where an x of 0 or less means left.
    const bool isUp = delta.y > 0 && std::abs(delta.x) < std::abs(delta.y);
    const bool isRight = delta.x > 0;
    const std::string& needed = manager->sNeedToMoveDir;
    if (needed == "up" && !isUp) return;
    if (needed == "right" && (isUp || !isRight)) return;
    if (!bCanMove || isCranoMove || isCranoJump) return;

    bCanMove = false;
    if (!isUp) return Move(isRight, at);
    // A fever has no jump, so the lock just taken is given back and the swipe is dropped.
    if (_bFever) {
        bCanMove = true;
        return;
    }
    Jump();
}

void Carno::Move(bool isRight, Vec2 at) {
    isCranoMove = true;
    onMove(isRight ? "right" : "left");
    TovanEffect::instance()->ShowBling(at);
    Extensions::PlaySoundEffect(soundScData, "carno_move");
    Animate(object)
        .Position(cranoMovePos.at(isRight ? 1 : 0)->Position())
        .Over(fCranoMoveDuration)
        .OnComplete(this, [this] {
            isCranoMove = false;
            bCanMove = true;
        });
}

void Carno::Jump() {
    isCranoJump = true;
    shadowObj->SetParent(object->Parent());
    shadowObj->SetActive(false);
    onMove("up");
    Extensions::PlaySoundEffect(soundScData, "carno_jump");
    // The body squashes to 0.85 in the first 0.3 s and stretches back over the rest, so it is
    // whole again at the landing: a jumpDuration of 1 leaves 0.7 s. jumpDuration has to exceed
    // 0.3.
    const float rest = gameData->jumpDuration - CROUCH_SECONDS;
    Animate(object).ScaleY(CROUCH).Over(CROUCH_SECONDS).OnComplete(this, [this, rest] {
        TovanEffect::instance()->ShowBling(object->Position());
        Animate(object).ScaleY(1).Over(rest);
    });
    Animate(object)
        .LocalJump(object->LocalPosition(), gameData->jumpPower)
        .Over(gameData->jumpDuration, gameData->jumpEaseType)
        .OnComplete(this, &Carno::Land);
}

void Carno::Land() {
    shadowObj->SetActive(true);
    shadowObj->SetParent(object);
    isCranoJump = false;
    bCanMove = true;
    spineAni->timeScale = RUN_ANIMATION_SPEED;
}

void Carno::OnSkeletonEvent(const std::string& name) {
    if (name.find("jumpSteelIdle") == std::string::npos || Util::instance()->isEnd) return;
    // In a jump the run cycle goes on until it reaches this event and then freezes in that pose;
    // Land sets the speed again.
    if (isCranoJump || bTutorialStop) {
        spineAni->timeScale = 0;
    } else if (!isFinish) {
        soundRunID = Extensions::PlaySoundEffect(soundScData, "carno_run");
    }
}

void Carno::SetIdle() {
    spineAni->SetAnimation(Const::SCRANO_ANI_RUN_NAME, true);
}

void Carno::IdleAction() {
    _bFever = false;
    spineAni->AddAnimation(Const::SCRANO_ANI_RUN_NAME, true);
}

void Carno::DefeatAction() {
    bCanMove = false;
    Extensions::PlaySoundEffect(soundScData, "carno_defeat");
    if (const Ref<TrackEntry> stumble =
            spineAni->PlayOnceThenLoop(Const::SCRANO_ANI_DEFEAT_NAME, Const::SCRANO_ANI_RUN_NAME)) {
        stumble->onComplete.Listen(this, [this] {
            // The manager stopped the map before the stumble, so it is started here, when the
            // stumble has played through.
            manager->StartMap();
            bCanMove = true;
        });
    }
}

void Carno::FeverAction() {
    _bFever = true;
    soundBoostID = Extensions::PlaySoundEffect(soundScData, "carno_boost");
    spineAni->SetAnimation(Const::SCRANO_ANI_FEVER_NAME, true);
}

void Carno::FinishEnter() {
    isFinish = true;
    Extensions::PlaySoundEffect(soundScData, "carno_ending");
    spineAni->AddAnimation(Const::SCRANO_ANI_RUN_NAME, true);
    Animate(object).Position(GOAL_POINT).Over(FINISH_SECONDS);
    // Of the two animations, which take equally long, this one carries the callback, so OnFinish
    // runs once.
    Animate(object).Scale(object->LocalScale() / 10.f).Over(FINISH_SECONDS).OnComplete(this, &Carno::OnFinish);
    Sequence(this).Wait(FINISH_SECONDS / 2).Call([this] { sortingGroup->order = FINISH_ORDER; });
}

void Carno::OnFinish() {
    Time::SetScale(1);
    manager->GameEnding();
}

void Carno::StopSoundEffect(int id) {
    if (id != -1) SoundManager::instance()->StopEffect(id);
}

void Carno::PlayAniWithTutorial() {
    bTutorialStop = false;
    spineAni->timeScale = RUN_ANIMATION_SPEED;
}

}  // namespace Tovan::Dino::Carnotaurus::Game2
