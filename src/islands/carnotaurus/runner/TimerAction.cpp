/*
 * Adds up frame time while started and fires the stored callback once the time since the last
 * firing exceeds the interval plus the drawn deviation; a stop keeps the elapsed time, so a
 * restart resumes the wait.
 */
#include "islands/carnotaurus/runner/TimerAction.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Tovan::Dino::Carnotaurus::Game2 {

void TimerAction::SetTimer(float interval, float deviation, Action action) {
    fIntervalTime = interval;
    fDeviation = deviation;
    callback = std::move(action);
    bSet = true;
}

void TimerAction::Update() {
    if (!bStart) return;
    curTick += Time::Delta();
    const float deviation = Random::Range(-fDeviation, fDeviation);
    if (curTick - prevTick <= fIntervalTime + deviation) return;
    prevTick = curTick;
    callback();
}

}  // namespace Tovan::Dino::Carnotaurus::Game2
