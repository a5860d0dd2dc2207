/*
 * Follows the primary pointer through one drag at a time and reports its stages to the owner's
 * actions. Update handles a change of pause first and looks at the pointer while the game runs and
 * touch is enabled. _isTouchBegan ties the stages together: a move or an end counts after an
 * accepted beginning.
 */
#include "foundation/input/TouchMover.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "foundation/util/Util.h"

using namespace Tovan;

void TouchMover::SetInit() {
    _isInit = true;
    onTouchBeganCondition = onTouchMovedCondition = onTouchEndCondition = {};
    onTouchBeganAction = onTouchMovedAction = onTouchEndAction = {};
    onSetTouchEnableAction = onSetTouchDisableAction = onPauseAction = onPlayAction = {};
    // Needs _isInit set, or it would return at once. The actions are cleared by now, so the former
    // owner does not hear of the disabling.
    SetTouchEnable(false);
    CancelObjToReturnPos();
}

void TouchMover::SetTouchEnable(bool enable) {
    if (!_isInit) return;
    _isTouchEnable = enable;
    if (enable) return onSetTouchEnableAction();
    _isTouchBegan = false;
    onSetTouchDisableAction();
}

void TouchMover::SetPos(Vec2 pos) {
    if (!_isInit) return;
    object->SetLocalPosition(pos);
    object->SetLocalZ(0);
}

void TouchMover::SetObjSetDeltaTouchPos(const Rect& objArea) {
    SetPos(objArea.ClosestPoint(object->LocalPosition() + touchPos - previousPos));
}

void TouchMover::SetObjToReturnPos(Vec2 returnPos, Action action, float delay) {
    if (!_isInit) return;
    CancelObjToReturnPos();
    _timer = StartRoutine(Return(returnPos, std::move(action), delay));
}

// The parameters are taken by value because the routine is still waiting after its caller has
// returned.
Routine TouchMover::Return(Vec2 returnPos, Action action, float delay) {
    co_await Seconds(delay);
    SetPos(returnPos);
    action();
}

void TouchMover::Start() {
    _isPreviousStatePause = Util::instance()->isPause();
}

void TouchMover::Update() {
    if (!_isInit) return;
    const bool isPause = Util::instance()->isPause();
    FollowPause(isPause);
    if (!isPause && _isTouchEnable) FollowPointer();
}

void TouchMover::FollowPause(bool isPause) {
    // The field holds the opposite of the last reported state, so equal values mean news: false
    // and false on the first running frame calls onPlayAction and stores true, and the next
    // running frame returns here.
    if (_isPreviousStatePause != isPause) return;
    _isPreviousStatePause = !isPause;
    if (!isPause) return onPlayAction();
    _isTouchBegan = false;
    onPauseAction();
}

void TouchMover::FollowPointer() {
    touchPos = Util::instance()->GetTouchPosition();
    if (Input::PointerWentDown() && onTouchBeganCondition()) {
        if (Ui::IsPointerOver() || _isTouchBegan) return;
        previousPos = touchPos;
        _isTouchBegan = true;
        onTouchBeganAction();
    } else if (Input::IsPointerHeld() && onTouchMovedCondition()) {
        if (!_isTouchBegan) return;
        onTouchMovedAction();
        // Moves on after the action, which needs the old value for its step: from x 1 to x 4 it
        // shifts the object by 3.
        previousPos = touchPos;
    } else if (Input::PointerWentUp() && onTouchEndCondition() && _isTouchBegan) {
        _isTouchBegan = false;
        onTouchEndAction();
    }
}
