#pragma once

#include "engine/scene/Component.h"

namespace TovanQel {

/// The clock of a spawner: fires every so many seconds of game time, give or take, and at most once a frame.
///
/// The start delay and the first period both count from the timer's **creation**, so one that is armed late fires
/// in the next frame.
class TimerMbr : public Component {
public:
    /// With `CurrentAcquiredTime` and `CurIntervalIndex`. A listener may change or stop the timer.
    Event<float, int> OnIntervalAction;

    Ref<TimerMbr> Init();
    Ref<TimerMbr> StartInterval(float delay, float interval, float deviation);
    /// Draws a new period at once.
    void SetIntervalTime(float inerval, float deviation);
    /// No more firings until the next `StartInterval`; the clock runs on.
    void Pause() { _bStartInterval = false; }
    /// Also forgets the period, the clock's time and the index.
    void Stop();

    /// Seconds since `Init` or `Stop`.
    float CurrentAcquiredTime() const { return _currentAcquiredTime; }
    /// Of the last firing, from 0; -1 before the first.
    int CurIntervalIndex() const { return _curIntervalIndex; }

    /// Set alone, these two count from the next period on.
    float IntervalTime() const { return _intervalTime; }
    void SetIntervalTime(float inerval) { _intervalTime = inerval; }
    float IntervalDeviation() const { return _intervalDeviation; }
    void SetIntervalDeviation(float deviation) { _intervalDeviation = deviation; }

    void Update() override;

private:
    void DrawPeriod();

    float _currentAcquiredTime = 0;
    int _curIntervalIndex = -1;
    float _intervalTime = 0;
    float _intervalDeviation = 0;
    /// The current period, and how much of it has passed.
    float _targetIntervalTime = 0;
    float _acquriedTinerTime = 0;
    bool _bStartInterval = false;
    float delayTime = 0;
    float _acquriedDelayTime = 0;
    bool _bDelayAfter = false;

    COMPONENT(TimerMbr)
};

}  // namespace TovanQel
