#pragma once

#include "engine/scene/Component.h"

namespace Tovan {

/// A countdown on game time. It runs for as long as both it and its target exist, so keep it in a field.
class Timer : public Object {
public:
    Timer(Ref<SceneObject> target, float time, Action action)
        : targetObject(target), _maxTime(time), _action(std::move(action)) {}

    Ref<SceneObject> targetObject;

    virtual void StartTimer();
    void StopTimer();
    void PauseTimer();
    void ResumeTimer();
    void ResetTimer() { _curTime = 0; }
    /// Counts one frame; `TimerController` calls it.
    void Tick();

    float maxTime() const { return _maxTime; }
    float curTime() const { return _curTime; }
    /// From 0 to 1.
    float progress() const { return _maxTime == 0 ? 0 : Clamp01(_curTime / _maxTime); }

protected:
    virtual void Complete();

    float _maxTime;
    Action _action;

private:
    float _curTime = 0;
};

}  // namespace Tovan
