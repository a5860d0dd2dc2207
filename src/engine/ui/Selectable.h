#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

/// What all controls share: they can be switched off, and they tint a graphic to show their state.
class Selectable : public Component, public PointerHandler {
public:
    /// The graphic on its own object unless set.
    Ref<Graphic> targetGraphic;
    Color pressedColor{0.85f, 0.85f, 0.85f, 1};
    Color disabledColor{0.8f, 0.8f, 0.8f, 0.5f};

    /// A control that is not interactable ignores presses but still shields what lies behind it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void OnEnable() override { ShowState(); }
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;

protected:
    bool _interactable = true;

private:
    void ShowState();

    bool _isPressed = false;

    RECORD(Selectable, targetGraphic, pressedColor, disabledColor, _interactable, SetInteractable)
};
