#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

/// Shows a value as a bar. Most sliders are gauges, so the player can move one only if it is `interactable`,
/// which it is not at first.
class Slider : public Selectable, public DragHandler {
public:
    Slider();

    float minValue = 0;
    float maxValue = 1;
    /// A filled or sliced image, laid out as the full bar. Its fill method and origin give the direction.
    Ref<Image> fill;
    /// Rides on the end of the fill.
    Ref<Transform> handle;
    /// Also raised by `SetValue`.
    Event<float> onValueChanged;

    float Value() const { return _value; }
    /// Clamps it to the range.
    void SetValue(float value);
    /// From 0 to 1.
    float NormalizedValue() const;

    void Awake() override;
    std::string CheckFields() const override;
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;

private:
    void ShowValue();

    float _value = 0;

    COMPONENT(Slider, minValue, maxValue, fill, handle, onValueChanged, _value, SetValue)
};
