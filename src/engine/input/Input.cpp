/*
 * Answers questions about the current frame from the state inside InputSystem. The pointer calls
 * ask for the primary press, the mouse button calls go through PressOf, and both judge its phase
 * with the same three helpers. The setters only store flags.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace {

InputState& State() {
    return InputSystem::Get().state;
}

// A real mouse wins over the setting, so that a finger is not also reported as a button.
bool IsMouseSimulated() {
    return State().simulatesMouse && !InputSystem::Get().isMousePresent;
}

const Touch* PressOf(MouseButton button) {
    // In simulation the left button is the primary press, and the other buttons have none.
    if (IsMouseSimulated()) return button == MouseButton::Left ? State().Primary() : nullptr;
    // Buttons take ids downwards from the left one's, as InputState::Press gives them out.
    return State().Find(Touch::LEFT_MOUSE_ID - int(button));
}

bool WentDown(const Touch* press) {
    return press && press->phase == TouchPhase::Began;
}

// Also true in the frame in which the press began.
bool IsHeld(const Touch* press) {
    return press && !press->IsOver();
}

bool WentUp(const Touch* press) {
    return press && press->IsOver();
}

}  // namespace

bool Input::PointerWentDown() {
    return WentDown(State().Primary());
}

bool Input::IsPointerHeld() {
    return IsHeld(State().Primary());
}

bool Input::PointerWentUp() {
    return WentUp(State().Primary());
}

glm::vec2 Input::PointerPosition() {
    return State().PointerPosition();
}

std::span<const Touch> Input::Touches() {
    return State().Touches();
}

bool Input::IsMultiTouchEnabled() {
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    // InputState::Press reads this for new presses; those already under way go on.
    State().multiTouch = enabled;
}

bool Input::IsMousePresent() {
    return InputSystem::Get().isMousePresent;
}

void Input::SetMouseSimulatedFromTouches(bool enabled) {
    State().simulatesMouse = enabled;
}

bool Input::IsMouseSimulatedFromTouches() {
    return State().simulatesMouse;
}

glm::vec2 Input::MousePosition() {
    return IsMouseSimulated() ? State().PointerPosition() : State().MousePosition();
}

bool Input::MouseButtonWentDown(MouseButton button) {
    return WentDown(PressOf(button));
}

bool Input::IsMouseButtonHeld(MouseButton button) {
    return IsHeld(PressOf(button));
}

bool Input::MouseButtonWentUp(MouseButton button) {
    return WentUp(PressOf(button));
}

float Input::MouseScrollWheel() {
    return State().Wheel();
}

bool Input::KeyWentDown(Key key) {
    return State().StateOf(key).wentDown;
}

bool Input::IsKeyHeld(Key key) {
    return State().StateOf(key).held;
}

bool Input::KeyWentUp(Key key) {
    return State().StateOf(key).wentUp;
}

void Input::SetTextInputEnabled(bool enabled) {
    InputSystem::Get().wantsText = enabled;
}

bool Input::IsTextInputEnabled() {
    return InputSystem::Get().wantsText;
}

const std::string& Input::TypedText() {
    return State().Typed();
}
