/*
 * Adds game time to three clocks, and fires once both the start delay and the current period have
 * passed. StartInterval sets the delay and draws the first period; after each firing, Update draws
 * the next one.
 */
#include "foundation/timing/TimerMbr.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace TovanQel {

Ref<TimerMbr> TimerMbr::Init() {
    _currentAcquiredTime = 0;
    return this;
}

Ref<TimerMbr> TimerMbr::StartInterval(float delay, float interval, float deviation) {
    delayTime = delay;
    _bStartInterval = true;
    SetIntervalTime(interval, deviation);
    return this;
}

void TimerMbr::SetIntervalTime(float inerval, float deviation) {
    _intervalTime = inerval;
    _intervalDeviation = deviation;
    DrawPeriod();
}

void TimerMbr::Stop() {
    _bStartInterval = false;
    _intervalTime = _intervalDeviation = _targetIntervalTime = _currentAcquiredTime = 0;
    _curIntervalIndex = -1;
}

void TimerMbr::DrawPeriod() {
    // An interval of 3 with deviation 1 gives 2 to 4 seconds; a deviation above the interval can
    // give less than 0.
    _targetIntervalTime = _intervalTime + Random::Range(-_intervalDeviation, _intervalDeviation);
}

void TimerMbr::Update() {
    const float delta = Time::Delta();
    _currentAcquiredTime += delta;
    _acquriedTinerTime += delta;
    _acquriedDelayTime += delta;
    _bDelayAfter = _acquriedDelayTime >= delayTime;
    // A period that came out as 0 or less must not fire frame after frame behind the pause popup.
    if (delta == 0 || !_bStartInterval || !_bDelayAfter || _acquriedTinerTime < _targetIntervalTime) return;

    _acquriedTinerTime = 0;
    ++_curIntervalIndex;
    OnIntervalAction(CurrentAcquiredTime(), CurIntervalIndex());
    // Drawn after the listeners have run, so that an interval or deviation they set already shapes
    // the next period.
    DrawPeriod();
}

}  // namespace TovanQel
