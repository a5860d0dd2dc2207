#pragma once

#include <glm/vec2.hpp>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One press as this frame sees it. Every press is `Began` for exactly one frame and, in a later one,
/// `Ended` or `Canceled` for exactly one.
struct Touch {
    static constexpr int LEFT_MOUSE_ID = -1;

    /// Fingers take the lowest free number from 0. Mouse buttons are -1 (left), -2 (right) and -3 (middle).
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels from the bottom left.
    glm::vec2 position{};
    /// Movement since the frame before.
    glm::vec2 deltaPosition{};

    bool IsFinger() const { return fingerId >= 0; }
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};
