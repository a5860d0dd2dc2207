#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

/// What is known of a pointer. `InputController` changes these records in place every frame, so whoever keeps one
/// sees the pointer move. Positions are screen pixels and times are real seconds.
struct PointerInfo {
    virtual ~PointerInfo() = default;

    Vec2 currentPosition{0};
    Vec2 previousPosition{0};
    /// The movement since the frame before.
    Vec2 delta{0};
    bool startedOverUI = false;
};

/// A pointer that presses: a finger or a mouse button.
struct PointerActionInfo : PointerInfo {
    Vec2 startPosition{0};
    /// Pixels per frame, smoothed.
    Vec2 flickVelocity{0};
    /// The length of the whole way since the press.
    float totalMovement = 0;
    double startTime = 0;
    bool isDrag = false;
    bool isHold = false;
    /// It was a hold before it became a drag.
    bool wasHold = false;
};

/// Made for one touch; it stays as it is once the finger has lifted.
struct TouchInfo : PointerActionInfo {
    int touchId = 0;
};

/// Used again for every press of its button, and follows the cursor in between.
struct MouseButtonInfo : PointerActionInfo {
    bool isDown = false;
    /// 0 left, 1 right, 2 middle.
    int mouseButtonId = 0;
};

struct MouseCursorInfo : PointerInfo {};

/// A share in a pointer's record: safe to keep, equal for the same pointer, and checked when it is followed.
template <class Record>
using SharedPointerRecord = Asset<Record>;
using PointerRef = SharedPointerRecord<PointerActionInfo>;

struct WheelInfo {
    float zoomAmount = 0;
};

struct PinchInfo {
    SharedPointerRecord<TouchInfo> touch1;
    SharedPointerRecord<TouchInfo> touch2;
};
