#include "foundation/timing/TimerController.h"

#include <algorithm>

namespace Tovan {

bool TimerController::Holds(Ref<Timer> timer) const {
    return std::ranges::find(timers, timer) != timers.end();
}

void TimerController::AddTimer(Ref<Timer> timer) {
    if (!Holds(timer)) timers.push_back(timer);
}

void TimerController::RemoveTimer(Ref<Timer> timer) {
    std::erase(timers, timer);
}

void TimerController::Update() {
    std::erase_if(timers, [](Ref<Timer> timer) { return !timer || !timer->targetObject; });
    // A copy, so that no timer is ticked twice or skipped when an action starts or stops others.
    for (const Ref<Timer>& timer : std::vector(timers.rbegin(), timers.rend())) {
        if (timer && Holds(timer)) timer->Tick();
    }
}

}  // namespace Tovan
