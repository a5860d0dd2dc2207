/*
 * Walks the Mussaurus to a given cell, then lets that cell's kind decide what follows. MoveAction
 * sets IsMove, and CheckItem leads on to eating, the bump, the end or a plain stop. Results leave
 * as events, and this class clears IsMove only in EndMove, which the listener of OnMoveEnd must
 * call. After a bump the listener of OnDefeatEnd clears it instead.
 */
#include "islands/mussaurus/maze/MussaurusGame2_mus.h"

#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "islands/mussaurus/MussaurusConst.h"
#include "islands/mussaurus/maze/MussaurusGame2_item.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Mussaurus {

namespace {

/// The walk plays faster than it steps.
constexpr float WALK_TIME_SCALE = 1.5f;
constexpr float BOOST_STEP_SECONDS = 0.5f;
constexpr float BOOST_RATIO = 0.8f;

}  // namespace

void MussaurusGame2_mus::Awake() {
    _userInput->onReleased.Listen(this, &MussaurusGame2_mus::OnMusRelease);
}

void MussaurusGame2_mus::OnMusRelease(const UserInputEventData& touch) {
    if (IsMove) return;
    OnDragEnd(this, PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition);
}

void MussaurusGame2_mus::SetAni(std::string_view name, bool addIdleAni) {
    if (!addIdleAni) {
        _skelAni->SetAnimation(name, true);
        return;
    }
    _skelAni->SetAnimation(name, false);
    _skelAni->AddAnimation(MussaurusConst::GAME2_MUS_ANI_NAME_IDLE, true);
}

void MussaurusGame2_mus::VictoryAction() {
    Victory = true;
    SetAni(MussaurusConst::GAME2_MUS_ANI_NAME_VICTORY, false);
}

void MussaurusGame2_mus::MoveAction(Ref<MussaurusGame2_item> target) {
    IsMove = true;
    Extensions::PlaySoundEffect(soundScData, "walk");
    SetAni(MussaurusConst::GAME2_MUS_ANI_NAME_RUN, false);
    _skelAni->timeScale = WALK_TIME_SCALE / boostRatio;
    // Kept for DefeatAction, which walks back to this point.
    _prevMovePos = object->Position();
    Animate(object)
        .Position(target->object->Position())
        .Over(musMoveSpeed, _gameData->moveEaseType)
        .OnComplete(this, [this, target] {
            _skelAni->timeScale = 1 / boostRatio;
            CheckItem(target);
        });
}

void MussaurusGame2_mus::CheckItem(Ref<MussaurusGame2_item> item) {
    switch (item->ItemType()) {
        case EMussaurusGame2_itemType::Negative:
            return DefeatAction();
        case EMussaurusGame2_itemType::Positive:
            Extensions::PlaySoundEffect(soundScData, "vegetable", 0, true);
            return EatAction(item);
        case EMussaurusGame2_itemType::Apple:
            // Runs alongside the eating, which does not wait for the boost to pass.
            StartRoutine(AffectApple());
            return EatAction(item);
        case EMussaurusGame2_itemType::Exit:
            return EndAction();
        default:
            SetAni(MussaurusConst::GAME2_MUS_ANI_NAME_IDLE, false);
            OnMoveEnd(this, item, {this, &MussaurusGame2_mus::EndMove});
    }
}

void MussaurusGame2_mus::EndMove() {
    IsMove = false;
}

void MussaurusGame2_mus::EatAction(Ref<MussaurusGame2_item> item) {
    item->DieAction({});
    SetAni(MussaurusConst::GAME2_MUS_ANI_NAME_EAT, true);
    TovanEffect::instance()->ShowBling(item->object->Position(), true, 100, 1, 0, 1);
    prevColItem = item;
    OnEatEnd(this, item);
    // Sent right after the eating starts: with no scroll to wait for, the next step may begin
    // while the cell is still fading.
    OnMoveEnd(this, item, {this, &MussaurusGame2_mus::EndMove});
}

void MussaurusGame2_mus::DefeatAction() {
    Extensions::PlaySoundEffect(soundScData, "meat");
    SetAni(MussaurusConst::GAME2_MUS_ANI_NAME_DEFEAT, true);
    // Unlike a step, the way back has a fixed speed: 180 units at a speed of 360 would take 0.5
    // seconds.
    const float seconds = glm::distance(object->Position(), _prevMovePos) / _gameData->moveSpeed;
    // OnMoveEnd is not raised after a bump, so meat in a scroll column never moves the maze.
    Animate(object).Position(_prevMovePos).Over(seconds).OnComplete(this, [this] { OnDefeatEnd(this); });
    StartRoutine(QelUtils::BlinkEffect(_skelAni->object, _gameData->numOfBlink, _gameData->termOfBlink));
}

Routine MussaurusGame2_mus::AffectApple() {
    Extensions::PlaySoundEffect(soundScData, "gold");
    _effectSkelAni->object->SetActive(true);
    // Both values take effect with the next MoveAction; the skeleton's time scale is not changed
    // here.
    musMoveSpeed = BOOST_STEP_SECONDS;
    boostRatio = BOOST_RATIO;
    co_await Seconds(_gameData->MusBoostDuration());
    _effectSkelAni->object->SetActive(false);
    musMoveSpeed = NORMAL_STEP_SECONDS;
    boostRatio = 1;
}

void MussaurusGame2_mus::EndAction() {
    // IsMove stays set, as no OnMoveEnd follows, so the Mussaurus takes no further drags.
    SetAni(MussaurusConst::GAME2_MUS_ANI_NAME_IDLE, false);
    OnEndGame();
}

Routine MussaurusGame2_mus::HappyAction() {
    SetAni(MussaurusConst::GAME2_MUS_ANI_NAME_HAPPY, false);
    // The dance itself loops; this wait only tells the ending when to go on.
    co_await Seconds(_gameData->happyActionDuration);
}

}  // namespace Tovan::Dino::Mussaurus
