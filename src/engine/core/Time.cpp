/*
 * Advances both clocks once a frame and hands out the gathered game time in fixed steps.
 */
#include "engine/core/Time.h"

#include <algorithm>

void Time::BeginFrame(double realSeconds) {
    const double capped = std::clamp(realSeconds, 0.0, MAX_FRAME_TIME);
    const double scaled = capped * _scale;
    ++_frame;
    // Not capped: a stall of 0.5 s adds 0.5 s here, but at scale 1 only 0.1 s to game time.
    _realNow += std::max(realSeconds, 0.0);
    _realDelta = static_cast<float>(capped);
    _now += scaled;
    _delta = static_cast<float>(scaled);
    _unstepped += scaled;
}

bool Time::NextFixedStep() {
    _isInFixedStep = _unstepped + TOLERANCE >= FIXED_STEP;
    if (_isInFixedStep) _unstepped -= FIXED_STEP;
    return _isInFixedStep;
}

float Time::FixedStepShare() {
    // The tolerance in `NextFixedStep` can leave `_unstepped` slightly below 0.
    return std::clamp(static_cast<float>(Get()._unstepped / FIXED_STEP), 0.f, 1.f);
}
