#pragma once

#include "engine/scene/Component.h"

namespace Tovan::Dino::Carnotaurus::Game2 {

/// Runs an action every `fIntervalTime` seconds of game time, give or take `fDeviation`. The deviation is drawn
/// anew every frame, so an action tends to come early in its window.
class TimerAction : public Component {
public:
    void SetTimer(float interval, float deviation, Action action);
    void StartTimer() { bStart = true; }
    void StopTimer() { bStart = false; }

    float prevTick = 0;
    float curTick = 0;
    bool bStart = false;
    float fIntervalTime = 0;
    float fDeviation = 0;
    Action callback;

    // Nothing reads this.
    bool bSet = false;

private:
    void Update() override;

    COMPONENT(TimerAction, StartTimer, StopTimer)
};

}  // namespace Tovan::Dino::Carnotaurus::Game2
