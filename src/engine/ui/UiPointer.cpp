/*
 * Follows one pointer and keeps its latest state in a single event record. `PointAt` must come
 * first in a frame, since `Press`, `Drag` and `Release` act on the position and object that it
 * stores. `Press` fixes who receives the later events, so a drag reaches its handler even after
 * the pointer has slid off.
 */
#include "engine/ui/UiPointer.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/ui/Ui.h"

void UiPointer::PointAt(Vec2 position) {
    _event.delta = position - std::exchange(_event.position, position);
    _event.worldPosition = Camera::MainView().ScreenToWorld(position);
    _event.over = Ui::Raycast(position);
    _isOverUi = !!_event.over;
    Hover(_event.over);
}

void UiPointer::Press() {
    _event.pressPosition = _event.position;
    _event.delta = Vec2(0);
    _pressed = Handlers<PointerHandler>::Nearest(_event.over);
    // The two may differ: on a button in a list, the button can take the press and the list the
    // drag.
    _dragged = Handlers<DragHandler>::Nearest(_event.over);
    _pressed.Call(&PointerHandler::OnPointerDown, _event);
}

void UiPointer::Drag() {
    if (!_dragged || !_dragged.Carrier()->IsActive() || _event.delta == Vec2(0)) return;
    if (!_isDragging) {
        if (glm::distance(_event.position, _event.pressPosition) < DragHandler::DRAG_THRESHOLD) return;
        _isDragging = true;
        // Emptying `_pressed` here keeps `Release` from sending a second `OnPointerUp` or a click.
        if (Held() != _dragged.Carrier()) std::exchange(_pressed, {}).Call(&PointerHandler::OnPointerUp, _event);
        _dragged.Call(&DragHandler::OnBeginDrag, _event);
    }
    _dragged.Call(&DragHandler::OnDrag, _event);
}

void UiPointer::Release(bool isCanceled) {
    // Delivers movement made in the frame of the release before the drag ends.
    if (_isDragging) Drag();
    const Handlers<PointerHandler> pressed = std::exchange(_pressed, {});
    const Handlers<DragHandler> dragged = std::exchange(_dragged, {});

    PointerEventData event = _event;
    // Compares the objects that carry handlers, not the graphics, so pressing a button's label and
    // releasing on its icon still clicks.
    event.isClick =
        !isCanceled && pressed && Handlers<PointerHandler>::Nearest(event.over).Carrier() == pressed.Carrier();
    pressed.Call(&PointerHandler::OnPointerUp, event);
    if (event.isClick) pressed.Call(&PointerHandler::OnPointerClick, event);
    if (std::exchange(_isDragging, false)) dragged.Call(&DragHandler::OnEndDrag, event);
}

void UiPointer::Hover(Ref<SceneObject> over) {
    std::vector<Handlers<PointerHandler>> hovered;
    for (; over; over = over->Parent()) {
        if (Handlers<PointerHandler> handlers(over); handlers) hovered.push_back(std::move(handlers));
    }
    const auto before = std::exchange(_hovered, std::move(hovered));
    const auto tellDifference = [this](const auto& these, const auto& those, auto method) {
        for (const Handlers<PointerHandler>& one : these) {
            // An object in both lists hears nothing: moving from a button to the bare panel around
            // it exits the button without entering the panel again.
            if (!std::ranges::count(those, one.Carrier(), &Handlers<PointerHandler>::Carrier)) one.Call(method, _event);
        }
    };
    tellDifference(before, _hovered, &PointerHandler::OnPointerExit);
    tellDifference(_hovered, before, &PointerHandler::OnPointerEnter);
}
