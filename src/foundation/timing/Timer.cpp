/*
 * Runs by membership: resuming puts the timer into the list of TimerController, pausing takes it
 * out, and Tick counts up to _maxTime.
 */
#include "foundation/timing/Timer.h"

#include "engine/core/Time.h"
#include "foundation/timing/TimerController.h"

namespace Tovan {

void Timer::StartTimer() {
    ResetTimer();
    ResumeTimer();
}

void Timer::StopTimer() {
    ResetTimer();
    PauseTimer();
}

void Timer::PauseTimer() {
    TimerController::instance()->RemoveTimer(this);
}

void Timer::ResumeTimer() {
    TimerController::instance()->AddTimer(this);
}

void Timer::Tick() {
    _curTime += Time::Delta();
    if (_maxTime <= _curTime) Complete();
}

void Timer::Complete() {
    // Stopped first, so that the action can start this timer again.
    StopTimer();
    _action();
}

}  // namespace Tovan
