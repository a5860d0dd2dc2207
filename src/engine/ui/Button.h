#pragma once

#include "engine/ui/Selectable.h"

class Button : public Selectable {
public:
    /// A press on it was released over it.
    Event<> onClick;

    void OnPointerClick(const PointerEventData&) override {
        if (IsInteractable()) onClick();
    }

    COMPONENT(Button, onClick)
};
