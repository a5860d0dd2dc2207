/*
 * Forwards each pointer event to its callback, without the event data.
 */
#include "foundation/widgets/ButtonController.h"

void ButtonController::OnPointerUp(const PointerEventData&) {
    onPointerUp();
}

void ButtonController::OnPointerDown(const PointerEventData&) {
    onPointerDown();
}
