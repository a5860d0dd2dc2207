/*
 * Turns the primary pointer into touch events for whoever listens, and leaves the actor's reaction
 * to them. With dragging allowed a press, its moves and its release are passed straight on;
 * otherwise a press starts a delayed point test, of which one runs at a time.
 */
#include "shell/main/Character.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/skeleton/TrackEntry.h"
#include "foundation/util/Util.h"

using namespace Tovan;

void Character::Init() {
    _isTouchEnable = false;
    _isTouchRectIn = false;
}

void Character::Update() {
    if (Util::instance()->isPause() || !_isTouchEnable) return;
    touchPos = Util::instance()->GetTouchPosition();
    if (Input::PointerWentDown()) {
        TouchBegan();
    } else if (Input::PointerWentUp()) {
        onTouchEnd();
    } else if (Input::IsPointerHeld() && _isDragEnable) {
        onTouchMove();
    }
}

void Character::TouchBegan() {
    if (_isDragEnable) return onTouchBegan();
    RayShot();
    // Raised for a press even when an earlier test is still running and `RayShot` has done
    // nothing.
    onRayTouch();
}

void Character::RayShot() {
    if (_isRayShotRunning) return;
    onTouchBegan();
    _rayShot = StartRoutine(RayShotRoutine());
}

Routine Character::RayShotRoutine() {
    _isRayShotRunning = true;
    // Copied, because `touchPos` follows the pointer during the wait.
    const Vec2 point = touchPos;
    const float speed = skeletonAnimation ? skeletonAnimation->timeScale : 1;
    // At a time scale of 2, an `idleToPunchTime` of 0.5 waits 0.25 seconds; a stopped skeleton
    // gets the undivided time, which avoids a division by zero.
    co_await Seconds(speed > 0 ? idleToPunchTime / speed : idleToPunchTime);
    if (const Ref<Collider> hit = Physics::OverlapPoint(point)) onRayShot(hit);
    _isRayShotRunning = false;
}

void Character::SetInitPos() {
    initPos = object->Position();
}

void Character::ToInitPos() {
    moveTransform->SetPosition(initPos);
}

void Character::SetPosition(Ref<Transform> target, Vec2 touch, Vec2 offsetBy) {
    target->SetPosition(touch + offsetBy * Util::GetScreenScale().x);
}

float Character::SetAnimation(const std::string& name, bool loop) {
    const Ref<TrackEntry> entry = skeletonAnimation->SetAnimation(name, loop);
    return entry ? entry->Duration() : 0;
}

void Character::SetTouchUp() {
    onTouchEnd();
    _isTouchRectIn = false;
}
