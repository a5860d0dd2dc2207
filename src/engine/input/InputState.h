#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

/// Turns a queue of raw events, already in screen pixels, into the state that one frame sees.
///
/// A finger, button or key changes at most once a frame; what else it reported waits for the next.
class InputState {
public:
    struct KeyState {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
    };

    void Push(const InputEvent& event);
    void BeginFrame();

    /// Fingers and mouse buttons, oldest first, with those that end in this frame.
    std::span<const Touch> Presses() const { return _presses; }
    std::span<const Touch> Touches() const { return _touches; }
    const Touch* Find(int fingerId) const;
    /// The left mouse button or the finger that landed while there was no such press.
    const Touch* Primary() const { return _primary ? Find(*_primary) : nullptr; }
    /// Where the primary press is or last was, or where the mouse has moved since.
    glm::vec2 PointerPosition() const { return _pointerPosition; }
    /// The mouse moved or clicked more recently than a finger landed, so it points at something.
    bool IsMouseInUse() const { return _isMouseInUse; }
    glm::vec2 MousePosition() const { return _mousePosition; }
    float Wheel() const { return _wheel; }
    const KeyState& StateOf(Key key) const { return _keys[std::size_t(key)]; }
    /// UTF-8: the letters typed in this frame, in order.
    const std::string& Typed() const { return _typed; }

    /// While off, a press that begins during the primary one is ignored to its end.
    bool multiTouch = true;
    /// See `Input::SetMouseSimulatedFromTouches`.
    bool simulatesMouse = false;

private:
    /// Names a finger, mouse button or key across its events.
    struct Source {
        enum class Device { Finger, Mouse, Keyboard } device;
        std::int64_t id;
        bool operator==(const Source&) const = default;
    };
    static Source SourceOf(const InputEvent& event);

    void AgePresses();
    void DrainQueue();
    /// These return false when the event has to wait for the next frame.
    bool Apply(const InputEvent& event);
    bool Press(const InputEvent& event);
    bool Move(Touch* press, glm::vec2 to);
    bool MoveMouse(glm::vec2 to);
    bool Release(const InputEvent& event, TouchPhase phase);
    bool SetKey(std::int64_t key, bool held);
    void Type(char32_t letter);
    void CancelAll();
    Touch* PressOf(Source source);
    int FreeFingerId() const;

    std::vector<InputEvent> _queue;
    std::vector<Touch> _presses;
    /// One for each of `_presses`.
    std::vector<Source> _sources;
    std::vector<Touch> _touches;
    std::optional<int> _primary;
    std::array<KeyState, std::size_t(Key::Count)> _keys{};
    glm::vec2 _pointerPosition{};
    glm::vec2 _mousePosition{};
    float _wheel = 0.f;
    std::string _typed;
    bool _isMouseInUse = false;
};
