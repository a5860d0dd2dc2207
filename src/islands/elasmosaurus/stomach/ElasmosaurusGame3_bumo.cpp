#include "islands/elasmosaurus/stomach/ElasmosaurusGame3_bumo.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/QelUtils.h"
#include "islands/elasmosaurus/ElasmosaurusConst.h"

using namespace TovanUtilsQel;

namespace {

/// The finger has to move this far sideways in a frame for him to turn round.
constexpr float TURN_DISTANCE = 1;

Vec2 WorldOf(const PointerRef& pointer) {
    return PointerExtensionMethod::WrapPointer(pointer).worldPosition;
}

}  // namespace

void ElasmosaurusGame3_bumo::Awake() {
    _bumoUserInput = GetComponent<UserInput>();
    _bumoUserInput->onPressed.Listen(this, &ElasmosaurusGame3_bumo::OnPressBumo);
    _bumoUserInput->onReleased.Listen(this, &ElasmosaurusGame3_bumo::OnReleaseBumo);
    joint = GetComponent<TargetJoint>();
    _dragForce = joint->maxForce;
    joint->maxForce = 0;
}

void ElasmosaurusGame3_bumo::Loop(std::string_view animation) {
    _skelAni->SetAnimation(animation, true);
}

void ElasmosaurusGame3_bumo::OnPressBumo(const UserInputEventData& data) {
    if (!bGameStart) return;
    OnAutoMoveEndBumo();
    Tweens::Kill("bumoMove");
    OnBumoRollingStart(this);
    _bAngry = false;
    bStartDrag = true;
    _curBumoPointer = data.pointer;
    startPosX = WorldOf(data.pointer).x;
    Log::Info("init {}", startPosX);
    _bumoOffset = WorldOf(data.pointer) - object->Position();
    Log::Info("start drag");
    joint->target = WorldOf(data.pointer);
    joint->maxForce = _dragForce;
    Loop(ElasmosaurusConst::GAME3_BUMO_ANI_NAME_ROLLING);
}

void ElasmosaurusGame3_bumo::OnReleaseBumo(const UserInputEventData&) {
    if (!bGameStart) return;
    bStartDrag = false;
    OnBumoRollingEnd(this);
    StopMove();
    canDragMove = false;
    Loop(ElasmosaurusConst::GAME3_BUMO_ANI_NAME_IDLE);
}

void ElasmosaurusGame3_bumo::OnAutoMoveStartBumo() {
    if (!bGameStart) return;
    bAutoMove = true;
    OnBumoRollingStart(this);
    _bAngry = false;
    Loop(ElasmosaurusConst::GAME3_BUMO_ANI_NAME_ROLLING);
}

void ElasmosaurusGame3_bumo::OnAutoMoveEndBumo() {
    if (!bGameStart) return;
    bAutoMove = false;
    OnBumoRollingEnd(this);
    Loop(ElasmosaurusConst::GAME3_BUMO_ANI_NAME_IDLE);
}

void ElasmosaurusGame3_bumo::Update() {
    if (_curBumoPointer && bGameStart) {
        joint->target = WorldOf(_curBumoPointer);
        CheckFlip();
        startPosX = WorldOf(_curBumoPointer).x;
        OnBumoRollingStone(this);
    }
    if (bAutoMove) OnBumoRollingStone(this);
}

void ElasmosaurusGame3_bumo::CheckFlip() {
    const float x = WorldOf(_curBumoPointer).x;
    if (std::abs(x - startPosX) < TURN_DISTANCE) return;
    if (bRightDir == x < startPosX) {
        QelUtils::Flip(object);
        bRightDir = !bRightDir;
    }
}

void ElasmosaurusGame3_bumo::TurnTowards(float x) {
    const float here = object->Position().x;
    if ((bRightDir && x < here) || (!bRightDir && x > here)) {
        QelUtils::Flip(object);
        bRightDir = !bRightDir;
    }
}

void ElasmosaurusGame3_bumo::PlayAct() {
    Log::Info("attack");
    _skelAni->SetAnimation(ElasmosaurusConst::GAME3_BUMO_ANI_NAME_ROLLING, false)
        ->onComplete.Listen(this, &ElasmosaurusGame3_bumo::Restless);
}

void ElasmosaurusGame3_bumo::Restless() {
    if (!bStartDrag) Loop(ElasmosaurusConst::GAME3_BUMO_ANI_NAME_IDLE);
}

void ElasmosaurusGame3_bumo::HappyAction() {
    bGameStart = false;
    Loop(ElasmosaurusConst::GAME3_BUMO_ANI_NAME_HAPPY);
}

void ElasmosaurusGame3_bumo::StopMove() {
    _curBumoPointer = {};
    joint->maxForce = 0;
}

void ElasmosaurusGame3_bumo::SetPosition(Vec2 position) {
    joint->target = position;
}

void ElasmosaurusGame3_bumo::IdleAction() {
    _bAngry = false;
    Tweens::Kill(this);
}

bool ElasmosaurusGame3_bumo::BumoPosInArea() const {
    return _curBumoPointer && _bumoMoveAreaCollider->BoundsContain(WorldOf(_curBumoPointer));
}
