#include "engine/platform/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Keeps frames on a steady beat. A late frame moves the beat, so that no burst of frames follows a stall.
class FramePacer {
public:
    void SleepUntilNextFrame(int framesPerSecond) {
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_due);
    }

private:
    Clock::time_point _due = Clock::now();
};

}  // namespace

void RunMainLoop(Engine& engine, Window& window, const std::function<void()>& afterFirstPicture) {
    Platform& platform = Platform::Get();
    EventPump events(engine, window);
    FramePacer pacer;
    std::optional<bool> vsync;
    bool isFirstPicture = true;
    const Clock::time_point start = Clock::now();

    for (events.Pump(); !platform.wantsToQuit; events.Pump()) {
        if (vsync != platform.wantsVsync) window.SetVsync(vsync.emplace(platform.wantsVsync));
        // The engine's real clock has already been told of time in the background.
        engine.Frame(std::chrono::duration<double>(Clock::now() - start).count() - Time::RealNow());
        window.Present();
        // Start-up is measured up to here.
        if (std::exchange(isFirstPicture, false)) {
            Log::Info(FIRST_PICTURE_LINE);
            if (afterFirstPicture) afterFirstPicture();
        }
        engine.BetweenFrames();
        pacer.SleepUntilNextFrame(platform.targetFrameRate);
    }
    // As on a phone, the program is in the background before it ends: that is when the game stores its records.
    engine.SetInBackground(true);
}
