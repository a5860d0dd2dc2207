/*
 * Turns the polled state of the mouse and the fingers into gesture events. In each frame the mouse
 * comes first, if Awake found one, and the touches follow; both bring a lasting record up to date
 * and pass it to Drag, CheckHold or Release, which treat fingers and buttons alike. Events carry
 * the record itself, so listeners read whatever it holds at that moment.
 */
#include "foundation/input/InputController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/input/PointerExtensionMethod.h"

namespace {

// Counts real time from the press. The tolerance lets a duration that rounding leaves a hair short
// still count.
bool HasLasted(const PointerActionInfo& pointer, float seconds) {
    return Time::RealNow() - pointer.startTime >= seconds - Time::TOLERANCE;
}

void MoveRecord(TouchInfo& record, const Touch& touch) {
    record.previousPosition = std::exchange(record.currentPosition, touch.position);
    record.delta = touch.deltaPosition;
    record.totalMovement += glm::length(touch.deltaPosition);
}

}  // namespace

void InputController::Awake() {
    PersistentSingleton::Awake();
    // Where there is no mouse, code that reads the mouse hears the primary finger.
    Input::SetMouseSimulatedFromTouches(true);
    // Without a mouse _cursor stays empty, which is what makes Update skip PollMouse.
    if (!Input::IsMousePresent()) return;

    _cursor = std::make_shared<MouseCursorInfo>();
    _cursor->currentPosition = Input::MousePosition();
    for (int id = 0; id < trackMouseButtons; ++id) {
        const ButtonRef& button = m_MouseInfo.emplace_back(std::make_shared<MouseButtonInfo>());
        button->mouseButtonId = id;
        button->currentPosition = _cursor->currentPosition;
    }
}

void InputController::Update() {
    if (_cursor) PollMouse();
    PollTouches();
}

void InputController::PollMouse() {
    _cursor->previousPosition = std::exchange(_cursor->currentPosition, Input::MousePosition());
    _cursor->delta = _cursor->currentPosition - _cursor->previousPosition;
    _mouseButtonPressedThisFrame = false;
    _mouseMovedOnThisFrame = _cursor->delta != Vec2(0);
    if (_mouseMovedOnThisFrame) mouseMoved(_cursor);

    for (const ButtonRef& button : m_MouseInfo) PollButton(button);

    if (const float notches = Input::MouseScrollWheel(); notches != 0) spunWheel({notches * mouseWheelSensitivity});
}

void InputController::PollButton(const ButtonRef& button) {
    button->currentPosition = _cursor->currentPosition;
    button->previousPosition = _cursor->previousPosition;
    button->delta = _cursor->delta;

    if (!Input::IsMouseButtonHeld(static_cast<MouseButton>(button->mouseButtonId))) {
        if (std::exchange(button->isDown, false)) Release(button);
    } else if (!button->isDown) {
        PressButton(button);
    } else {
        button->totalMovement += glm::length(button->delta);
        // The total does not shrink during a press, so a button past the threshold goes to Drag in
        // each further held frame, even a still one, whose zero delta then clears the flick
        // velocity.
        button->totalMovement > dragThresholdMouse ? Drag(button) : CheckHold(button);
    }
}

void InputController::PressButton(const ButtonRef& button) {
    _mouseButtonPressedThisFrame = true;
    button->isDown = true;
    button->startPosition = button->currentPosition;
    button->startTime = Time::RealNow();
    button->startedOverUI = PointerExtensionMethod::IsOverUI(button);
    button->totalMovement = 0;
    button->isDrag = button->isHold = button->wasHold = false;
    button->flickVelocity = Vec2(0);
    pressed(button);
}

void InputController::PollTouches() {
    _touchPressedThisFrame = false;
    for (const Touch& touch : Input::Touches()) PollTouch(touch);
    if (m_Touches.size() > 1 && (m_Touches[0]->isDrag || m_Touches[1]->isDrag)) pinched({m_Touches[0], m_Touches[1]});
}

void InputController::PollTouch(const Touch& touch) {
    const TouchRef record = RecordOf(touch);
    if (touch.phase == TouchPhase::Began) {
        _touchPressedThisFrame = true;
        return pressed(record);
    }

    MoveRecord(*record, touch);
    if (touch.IsOver()) {
        Release(record);
        std::erase(m_Touches, record);
    } else if (touch.phase == TouchPhase::Moved) {
        record->totalMovement >= dragThresholdTouch ? Drag(record) : CheckHold(record);
    } else {
        CheckHold(record);
        record->flickVelocity = Vec2(0);
    }
}

// Returns a share by value, so the caller's record outlives its removal from m_Touches. A finger
// without a record gets a new one, whatever its phase.
InputController::TouchRef InputController::RecordOf(const Touch& touch) {
    for (const TouchRef& record : m_Touches) {
        if (record->touchId == touch.fingerId) return record;
    }
    const TouchRef& record = m_Touches.emplace_back(std::make_shared<TouchInfo>());
    record->touchId = touch.fingerId;
    record->startPosition = record->currentPosition = record->previousPosition = touch.position;
    record->startTime = Time::RealNow();
    // IsOverUI finds the finger by its touchId, so the id has to be set first.
    record->startedOverUI = PointerExtensionMethod::IsOverUI(record);
    return record;
}

void InputController::Drag(const PointerRef& pointer) {
    const bool wasDrag = std::exchange(pointer->isDrag, true);
    if (std::exchange(pointer->isHold, false)) pointer->wasHold = true;
    if (!wasDrag) startedDrag(pointer);
    dragged(pointer);

    const bool isFlick = glm::length(pointer->delta) > flickThreshold;
    // With a factor of 0.8, two steps of 10 pixels from rest give 8 and then 9.6. This comes after
    // dragged has fired, so its listeners still read the velocity of the step before.
    pointer->flickVelocity =
        isFlick ? Lerp(pointer->flickVelocity, pointer->delta, k_FlickAccumulationFactor) : Vec2(0);
}

// May be asked frame after frame, yet reports one hold per press: isHold stops a repeat, and
// isDrag keeps a drag from becoming a hold.
void InputController::CheckHold(const PointerRef& pointer) {
    if (pointer->isHold || pointer->isDrag || !HasLasted(*pointer, holdTime)) return;
    pointer->isHold = true;
    startedHold(pointer);
}

void InputController::Release(const PointerRef& pointer) {
    // With the default times, 0.1 seconds without a drag is a tap; 0.5 seconds is neither tap nor
    // hold and brings just released.
    if (!pointer->isDrag && !HasLasted(*pointer, tapTime)) tapped(pointer);
    released(pointer);
}
