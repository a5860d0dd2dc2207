#pragma once

#include <span>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

/// What the player does in this frame. Positions are screen pixels from the bottom left.
class Input {
public:
    // The primary pointer: the first finger or the left mouse button.

    static bool PointerWentDown();
    /// From the frame of the press up to, but without, the frame of the release.
    static bool IsPointerHeld();
    /// Also when the press was cancelled: every press gets its release.
    static bool PointerWentUp();
    /// Stays where the last finger left the screen.
    static glm::vec2 PointerPosition();

    // Fingers only. The mouse never appears as a touch.

    /// Oldest first, with those that end in this frame. Valid until the next frame.
    static std::span<const Touch> Touches();
    static bool IsMultiTouchEnabled();
    /// While off, further fingers are ignored from their press to their release. On at first.
    static void SetMultiTouchEnabled(bool enabled);

    // The real mouse, and a simulated one where there is none. A finger never appears as a mouse button while a
    // mouse is present, so polling both counts each press once.

    /// Whether the platform has a mouse; simulating one does not change this.
    static bool IsMousePresent();
    /// While on and no mouse is present, the primary finger is also the left mouse button, and the mouse stands
    /// where the pointer does. Off at first.
    static void SetMouseSimulatedFromTouches(bool enabled);
    static bool IsMouseSimulatedFromTouches();
    static glm::vec2 MousePosition();
    static bool MouseButtonWentDown(MouseButton button);
    static bool IsMouseButtonHeld(MouseButton button);
    static bool MouseButtonWentUp(MouseButton button);
    /// Notches turned away from the user in this frame.
    static float MouseScrollWheel();

    static bool KeyWentDown(Key key);
    static bool IsKeyHeld(Key key);
    static bool KeyWentUp(Key key);

    /// While on, the keyboard types letters as well, through the system's input method; off at first, so that no
    /// input method swallows the keys of a game.
    static void SetTextInputEnabled(bool enabled);
    static bool IsTextInputEnabled();
    /// UTF-8: what was typed in this frame.
    static const std::string& TypedText();
};
