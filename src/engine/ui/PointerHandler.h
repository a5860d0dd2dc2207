#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SceneObject;

/// A finger or the left mouse button, as the UI sees it.
struct PointerEventData {
    /// See `Touch::fingerId`.
    int pointerId = 0;
    /// Screen pixels.
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};
    /// `position` as the main camera sees it.
    Vec2 worldPosition{0};
    /// The object of the front-most graphic under the pointer, if any.
    Ref<SceneObject> over;
    /// In `OnPointerUp`: `OnPointerClick` follows. It does not after sliding off, a drag or a cancelled touch.
    bool isClick = false;
};

/// Implemented by a component that wants the presses on the graphics of its object and of all below it.
/// A press goes to the nearest such object only, which takes one pointer at a time.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    /// Follows every `OnPointerDown`, wherever and however the press ends.
    virtual void OnPointerUp(const PointerEventData&) {}
    /// The press was released over the object on which it began.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}

protected:
    ~PointerHandler() = default;
};

/// Likewise for presses that move. A drag that goes to a parent, such as a list, ends the press on the child.
class DragHandler {
public:
    /// Screen pixels from the press.
    static constexpr float DRAG_THRESHOLD = 10;

    virtual void OnBeginDrag(const PointerEventData&) {}
    /// In each frame in which the pointer moves.
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    ~DragHandler() = default;
};
