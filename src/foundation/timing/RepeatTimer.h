#pragma once

#include "foundation/timing/Timer.h"

namespace Tovan {

/// Calls its action after `time` seconds and then every `repeatTime` seconds.
class RepeatTimer : public Timer {
public:
    RepeatTimer(Ref<SceneObject> target, float time, float repeatTime, Action action)
        : Timer(target, time, std::move(action)), time(time), repeatTime(repeatTime) {}

    void StartTimer() override {
        _maxTime = time;
        Timer::StartTimer();
    }

private:
    void Complete() override {
        _maxTime = repeatTime;
        ResetTimer();
        _action();
    }

    float time;
    float repeatTime;
};

}  // namespace Tovan
