#pragma once

#include <cstdint>

#include "engine/core/Service.h"

/// The game's two clocks, in seconds: game time follows the time scale, real time does not.
/// Both move only between frames, by the frame time that the platform or a test gives.
class Time : public Service<Time> {
public:
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr double MAX_FRAME_TIME = 0.1;
    /// Slack for comparing sums of frame times, so that a wait of 1 s takes 60 frames at 60 a second.
    static constexpr double TOLERANCE = 1e-5;

    /// Game time since the last frame; `FIXED_STEP` inside a fixed step.
    static float Delta() { return Get()._isInFixedStep ? FIXED_STEP : Get()._delta; }
    static float RealDelta() { return Get()._realDelta; }
    static double Now() { return Get()._now; }
    /// Since the start, stalls and time in the background included.
    static double RealNow() { return Get()._realNow; }
    static int64_t Frame() { return Get()._frame; }

    /// 0 pauses the game. A change takes effect with the next frame.
    static float Scale() { return Get()._scale; }
    static void SetScale(float scale) { Get()._scale = scale > 0 ? scale : 0; }

    /// How far game time has got from the last fixed step to the next, from 0 to 1.
    static float FixedStepShare();

    void BeginFrame(double realSeconds);
    /// Real time that passes without frames, as in the background.
    void Skip(double realSeconds) { _realNow += realSeconds; }
    /// Enters the next fixed step of this frame; false when there is none left.
    bool NextFixedStep();

private:
    double _now = 0;
    double _realNow = 0;
    double _unstepped = 0;
    float _delta = 0;
    float _realDelta = 0;
    float _scale = 1;
    int64_t _frame = 0;
    bool _isInFixedStep = false;
};
