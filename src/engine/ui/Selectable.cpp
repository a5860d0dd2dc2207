/*
 * Keeps the flags for pressed and interactable, and works out the graphic's tint afresh after each
 * change.
 */
#include "engine/ui/Selectable.h"

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    _isPressed = true;
    ShowState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _isPressed = false;
    ShowState();
}

void Selectable::ShowState() {
    const Ref<Graphic> graphic = targetGraphic ? targetGraphic : GetComponent<Graphic>();
    // Disabled outranks pressed, so switching a held control off shows at once.
    if (graphic) graphic->stateTint = !_interactable ? disabledColor : _isPressed ? pressedColor : Color::WHITE;
}
