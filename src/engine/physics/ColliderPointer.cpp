/*
 * Each Dispatch finds the front-most object with handlers, updates the hover and then handles the
 * press, so an object hears of entering before it hears of the press. The pressed object is
 * remembered apart from the hovered one and so gets its drag and release even when the pointer is
 * elsewhere.
 */
#include "engine/physics/ColliderPointer.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"

namespace {

Handlers<MouseHandler> UnderPointer() {
    const InputState& input = InputSystem::Get().state;
    // The pointer position outlasts a lifted finger, which would otherwise go on hovering there.
    if (!input.Primary() && !input.IsMouseInUse()) return {};
    const Vec2 point = Camera::MainView().ScreenToWorld(input.PointerPosition());
    for (const Ref<Collider>& collider : Physics::OverlapPointAll(point)) {
        if (Handlers<MouseHandler> handlers(collider->object); handlers) return handlers;
    }
    return {};
}

}  // namespace

void ColliderPointer::Dispatch() {
    const Handlers<MouseHandler> under = UnderPointer();
    Hover(under);
    if (Input::PointerWentDown()) {
        _pressed = under;
        _pressed.Call(&MouseHandler::OnMouseDown);
    } else if (Input::PointerWentUp()) {
        // Emptied before the call, so the press is already over while its handlers run.
        std::exchange(_pressed, {}).Call(&MouseHandler::OnMouseUp);
    } else if (_pressed && _pressed.Carrier()->IsActive()) {
        _pressed.Call(&MouseHandler::OnMouseDrag);
    }
}

void ColliderPointer::Hover(Handlers<MouseHandler> next) {
    if (next.Carrier() == _hovered.Carrier()) return;
    std::exchange(_hovered, std::move(next)).Call(&MouseHandler::OnMouseExit);
    _hovered.Call(&MouseHandler::OnMouseEnter);
}
