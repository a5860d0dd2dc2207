#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

/// The keys that the game knows. The device's back key arrives as Escape.
enum class Key { Escape, Tab, Q, W, X, Z, Backspace, Return, Count };

enum class MouseButton { Left, Right, Middle };

/// One raw report from a device, as the platform or a test hands it to `InputSystem::Push`.
///
/// Positions are window coordinates: from the window's top left corner, y down. The platform must not
/// pass on mouse events that the system made up from touches, nor touches made up from the mouse.
struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        MouseDown,
        MouseMove,
        MouseUp,
        Wheel,
        KeyDown,
        KeyUp,
        /// A letter typed while text input is on; `id` holds its code point.
        Text,
        CancelAll,
    };

    Kind kind = Kind::CancelAll;
    /// Which finger (any number that stays the same while it is down), mouse button or key.
    std::int64_t id = 0;
    /// For a wheel, y holds the notches turned away from the user.
    glm::vec2 position{};

    static InputEvent FingerDown(std::int64_t finger, glm::vec2 at) { return {Kind::FingerDown, finger, at}; }
    static InputEvent FingerMove(std::int64_t finger, glm::vec2 to) { return {Kind::FingerMove, finger, to}; }
    static InputEvent FingerUp(std::int64_t finger, glm::vec2 at) { return {Kind::FingerUp, finger, at}; }
    static InputEvent FingerCancel(std::int64_t finger) { return {Kind::FingerCancel, finger}; }
    static InputEvent MouseDown(MouseButton button, glm::vec2 at) { return {Kind::MouseDown, int(button), at}; }
    static InputEvent MouseMove(glm::vec2 to) { return {Kind::MouseMove, 0, to}; }
    static InputEvent MouseUp(MouseButton button, glm::vec2 at) { return {Kind::MouseUp, int(button), at}; }
    static InputEvent Wheel(float notches) { return {Kind::Wheel, 0, {0.f, notches}}; }
    static InputEvent KeyDown(Key key) { return {Kind::KeyDown, int(key)}; }
    static InputEvent KeyUp(Key key) { return {Kind::KeyUp, int(key)}; }
    static InputEvent Text(char32_t letter) { return {Kind::Text, std::int64_t(letter)}; }
    /// The app lost the focus or went to the background, so the ends of held presses will never be reported.
    static InputEvent CancelAll() { return {Kind::CancelAll}; }
};
