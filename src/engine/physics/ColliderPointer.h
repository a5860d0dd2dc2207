#pragma once

#include "engine/scene/Handlers.h"

/// Implemented by a component that wants the primary pointer, mouse or first finger, on its object's collider.
/// Of several such objects under the pointer only the front-most hears of it. UI in front does not shield them.
class MouseHandler {
public:
    virtual void OnMouseEnter() {}
    virtual void OnMouseDown() {}
    /// In every later frame of the press, moving or not, on the collider or off it.
    virtual void OnMouseDrag() {}
    /// Wherever and however the press ends.
    virtual void OnMouseUp() {}
    virtual void OnMouseExit() {}

protected:
    ~MouseHandler() = default;
};

/// Follows the primary pointer over the colliders and calls their `MouseHandler`s.
class ColliderPointer {
public:
    void Dispatch();

private:
    void Hover(Handlers<MouseHandler> next);

    Handlers<MouseHandler> _hovered;
    Handlers<MouseHandler> _pressed;
};
