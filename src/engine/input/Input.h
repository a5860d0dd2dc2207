#pragma once

#include <span>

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

    // The real mouse only. A finger never appears as a mouse button, so polling both counts each press once.

    static bool IsMousePresent();
    static glm::vec2 MousePosition();
    static bool MouseButtonWentDown(MouseButton button);
    static bool IsMouseButtonHeld(MouseButton button);
    static bool MouseButtonWentUp(MouseButton button);
    /// Notches turned away from the user in this frame.
    static float MouseScrollWheel();

    static bool KeyWentDown(Key key);
    static bool IsKeyHeld(Key key);
    static bool KeyWentUp(Key key);
};
