/*
 * Keeps a value within its range and shows it through a fill image and a handle. A press and a
 * drag take the same path: the pointer's place along the fill becomes a value, which `SetValue`
 * stores, shows and then announces.
 */
#include "engine/ui/Slider.h"

Slider::Slider() {
    _interactable = false;
    disabledColor = Color::WHITE;
}

void Slider::SetValue(float value) {
    value = Clamp(value, minValue, maxValue);
    // NaN equals nothing, itself included, so it needs its own test.
    if (value == _value || std::isnan(value)) return;
    _value = value;
    ShowValue();
    onValueChanged(value);
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? Clamp01((_value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::Awake() {
    _value = Clamp(_value, minValue, maxValue);
    ShowValue();
}

std::string Slider::CheckFields() const {
    return minValue < maxValue ? "" : "expected minValue to be below maxValue";
}

void Slider::OnPointerDown(const PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEventData& pointer) {
    // With a range from 10 to 20, a quarter of the fill gives 12.5.
    if (IsInteractable() && fill) SetValue(Lerp(minValue, maxValue, fill->FillAmountAt(pointer.worldPosition)));
}

void Slider::ShowValue() {
    if (!fill) return;
    fill->SetFillAmount(NormalizedValue());
    if (handle) handle->SetPosition(fill->FillFront());
}
