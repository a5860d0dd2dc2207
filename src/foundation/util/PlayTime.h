#pragma once

#include <cstdint>

namespace Tovan {

/// `Util`'s records of how long the game has been played, in real seconds. A stored time that does not parse counts
/// as absent.
class PlayTime {
public:
    /// In the foreground, in this run.
    float PlaytimeSinceStartup() const;
    /// Since the last return from the background.
    int PlaytimeSinceLastPause() const;
    /// In the foreground over all runs, up to the last move to the background.
    static float GetPrevPlayTime();
    /// In the foreground over all runs.
    int PlaytimeSinceApplicationSetup() const;

    /// The local date and time of the first start, in the ticks of `Application::LocalTicks`.
    int64_t GetApplicationSetupTime() const;
    int RealtimeSinceApplicationSetup() const;
    int GetTotalTime() const { return RealtimeSinceApplicationSetup(); }
    /// Since the last move to the background, in this run or an earlier one; 0 if there never was one.
    static int GetTimeSinceLastExit();

protected:
    void BeginPlayTime();
    void SuspendPlayTime();
    void ResumePlayTime();

private:
    bool bPaused = false;
    int64_t applicationStartTimeTick = 0;
    double lastPauseTime = 0;
    double lastResumeTime = 0;
    double applicationPausedTimeAccumulately = 0;
};

}  // namespace Tovan
