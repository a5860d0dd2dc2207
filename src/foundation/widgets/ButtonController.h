#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

/// Passes the presses on a graphic, and their ends, to whoever sets its callbacks.
class ButtonController : public Component, public PointerHandler {
public:
    Action onPointerUp;
    Action onPointerDown;

    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;

    COMPONENT(ButtonController)
};
