#pragma once

#include "engine/physics/ColliderPointer.h"

/// Raises events for the primary pointer on its object's collider, while it is switched on and no UI is in the way.
class ColldierTouchDetector : public Component, public MouseHandler {
public:
    Event<> onMouseDown, onMouseUp, onMouseEnter, onMouseDrag, onMouseExit;
    /// The pointer that must not be over the UI; see `Ui::IsPointerOver`.
    int pointerId = 0;

    /// Off at first.
    void SetTouchEnable(bool isEnable) { _isTouchEnable = isEnable; }
    bool GetTouchEnable() const { return _isTouchEnable; }

private:
    void OnMouseDown() override { Raise(onMouseDown); }
    void OnMouseUp() override { Raise(onMouseUp); }
    void OnMouseEnter() override { Raise(onMouseEnter); }
    void OnMouseDrag() override { Raise(onMouseDrag); }
    void OnMouseExit() override { Raise(onMouseExit); }
    void Raise(const Event<>& event) const;

    bool _isTouchEnable = false;

    COMPONENT(ColldierTouchDetector, onMouseDown, onMouseUp, onMouseEnter, onMouseDrag, onMouseExit, pointerId,
              _isTouchEnable, SetTouchEnable)
};
