/*
 * Converts an event's position from window to screen pixels before queueing it; wheel events skip
 * this.
 */
#include "engine/input/InputSystem.h"

#include "engine/graphics/Screen.h"

void InputSystem::Push(InputEvent event) {
    if (event.kind != InputEvent::Kind::Wheel) event.position = Screen::FromWindow(event.position);
    state.Push(event);
}
