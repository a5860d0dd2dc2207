#pragma once

#include "engine/scene/Handlers.h"
#include "engine/ui/PointerHandler.h"

/// Turns the course of one finger, or of the mouse, into the UI's pointer events.
class UiPointer {
public:
    explicit UiPointer(int id) : _event{.pointerId = id} {}

    int Id() const { return _event.pointerId; }
    bool IsOverUi() const { return _isOverUi; }
    /// The object that it holds down, if any.
    Ref<SceneObject> Held() const { return _pressed.Carrier(); }
    Ref<SceneObject> Over() const { return _event.over; }

    /// Every frame, before the rest.
    void PointAt(Vec2 position);
    void Press();
    void Drag();
    void Release(bool isCanceled);
    /// The pointer is gone.
    void Leave() { Hover({}); }

private:
    void Hover(Ref<SceneObject> over);

    PointerEventData _event;
    /// The objects with handlers from the one under the pointer up.
    std::vector<Handlers<PointerHandler>> _hovered;
    Handlers<PointerHandler> _pressed;
    Handlers<DragHandler> _dragged;
    bool _isDragging = false;
    bool _isOverUi = false;
};
