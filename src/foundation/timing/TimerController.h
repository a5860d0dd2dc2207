#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/timing/Timer.h"

namespace Tovan {

/// Ticks the running timers, the newest first.
class TimerController : public Singleton<TimerController> {
public:
    void AddTimer(Ref<Timer> timer);
    void RemoveTimer(Ref<Timer> timer);

    void Update() override;

private:
    bool Holds(Ref<Timer> timer) const;

    std::vector<Ref<Timer>> timers;

    COMPONENT(TimerController)
};

}  // namespace Tovan
