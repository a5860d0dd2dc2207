/*
 * Runs each charge as its own routine that adds a share per frame to the slider's current value,
 * so overlapping charges add up within their limits.
 */
#include "foundation/widgets/SmoothSlider.h"

#include "engine/core/Time.h"

namespace {

/// Twelve twelfths must fill the gauge, although their sum in floats may fall just short.
constexpr float ROUNDING_SLACK = 1e-4f;

}  // namespace

void SmoothSlider::AddProgress(float addTo, float time) {
    if (addTo > 0 && IsFullCharged()) return;
    StartRoutine(Charge(addTo, time));
}

Routine SmoothSlider::Charge(float amount, float time) {
    const bool isGain = amount > 0;
    const float total = std::abs(amount);
    const float endValue = Value() + amount;

    for (float applied = 0; applied < total;) {
        // With 0.3 seconds and a frame of 0.06, each step is a fifth; without a time, one step
        // does it all.
        const float step = time > 0 ? total * Time::Delta() / time : total;
        applied += step;
        float value = Value() + (isGain ? step : -step);
        if (check) value = isGain ? std::min(value, endValue) : std::max(value, endValue);
        if (isGain && value > _slider->maxValue - ROUNDING_SLACK) value = _slider->maxValue;
        SetValue(value);

        if (isGain ? IsFullCharged() : Value() == 0) {
            // Stopped before the event, so that a charge started by a listener survives.
            StopAllRoutines();
            if (isGain) onFullCharged();
            co_return;
        }
        co_await NextFrame();
    }
}
