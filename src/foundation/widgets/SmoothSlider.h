#pragma once

#include "engine/ui/Slider.h"

/// The progress gauge of the minigames: glides the `Slider` on its object. The template "common/gauge" has one.
class SmoothSlider : public Component {
public:
    /// Raised each time a charge brings the value to the maximum; not by `SetValue`.
    Event<> onFullCharged;
    /// Holds each charge to its own end value, so that one still running holds back a later one.
    bool check = true;

    /// How long a step of a minigame's gauge takes, in seconds.
    static constexpr float STEP_SECONDS = 0.3f;

    /// Moves the value by `addTo` over `time` seconds, the first frame's share at once. Charges may overlap; all of
    /// them stop when the gauge gets full or empty. A gain is ignored while it is full.
    void AddProgress(float addTo, float time = STEP_SECONDS);
    bool IsFullCharged() const { return Value() == GetSlider()->maxValue; }
    float GetChargedRatio() const { return Value() / GetSlider()->maxValue; }
    void ResetValue() { SetValue(0); }
    void Init(bool isChecked) { check = isChecked; }

    float Value() const { return GetSlider()->Value(); }
    void SetValue(float value) { GetSlider()->SetValue(value); }
    /// Also before the gauge has woken.
    Ref<Slider> GetSlider() const { return _slider ? _slider : GetComponent<Slider>(); }

private:
    void Awake() override { _slider = GetSlider(); }
    Routine Charge(float amount, float time);

    Ref<Slider> _slider;

    COMPONENT(SmoothSlider, check, ResetValue, SetValue)
};
