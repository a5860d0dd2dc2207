/*
 * Measures spans within a run by the real-time clock, and spans across runs by stored local ticks.
 * BeginPlayTime sets the starting points that the other methods count from. SuspendPlayTime then
 * saves the total and the moment of leaving, and ResumePlayTime opens a new stretch and adds the
 * pause to what is taken off this run's time.
 */
#include "foundation/util/PlayTime.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "foundation/core/TovanPlayerPrefsKeys.h"
#include "foundation/data/ParseNumber.h"

namespace Tovan {

namespace {

using Keys = TovanPlayerPrefsKeys;

std::optional<int64_t> StoredTicks(std::string_view key) {
    const auto ticks = ParseNumber<int64_t>(Preferences::GetString(key));
    // An empty optional compares as less than 0, so text that does not parse is turned away
    // together with negative numbers.
    return ticks >= 0 ? ticks : std::nullopt;
}

/// What is stored may lie centuries away.
int WholeSeconds(double seconds) {
    using Limits = std::numeric_limits<int>;
    // Converting a double outside the range of int is undefined, hence the clamp before the cast.
    return static_cast<int>(std::clamp<double>(seconds, Limits::min(), Limits::max()));
}

// Negative if the local clock now stands before the stored time.
int SecondsSince(int64_t ticks) {
    return WholeSeconds((Application::LocalTicks() - ticks) / Application::TICKS_PER_SECOND);
}

}  // namespace

float PlayTime::PlaytimeSinceStartup() const {
    return static_cast<float>(Time::RealNow() - applicationPausedTimeAccumulately);
}

int PlayTime::PlaytimeSinceLastPause() const {
    return WholeSeconds(Time::RealNow() - lastResumeTime);
}

float PlayTime::GetPrevPlayTime() {
    return Preferences::GetFloat(Keys::playtimeSinceApplicationSetup);
}

int PlayTime::PlaytimeSinceApplicationSetup() const {
    // The stored total ends at the last suspension, so the present stretch is added: 100 stored
    // and 20 since the return make 120.
    return WholeSeconds(static_cast<double>(GetPrevPlayTime()) + PlaytimeSinceLastPause());
}

int64_t PlayTime::GetApplicationSetupTime() const {
    return StoredTicks(Keys::applicationSetupTime).value_or(applicationStartTimeTick);
}

int PlayTime::RealtimeSinceApplicationSetup() const {
    return SecondsSince(GetApplicationSetupTime());
}

int PlayTime::GetTimeSinceLastExit() {
    const auto ticks = StoredTicks(Keys::lastPauseTime);
    return ticks ? SecondsSince(*ticks) : 0;
}

void PlayTime::BeginPlayTime() {
    applicationStartTimeTick = Application::LocalTicks();
    // Written only when absent, so that later runs keep the first start.
    if (!StoredTicks(Keys::applicationSetupTime)) {
        Preferences::SetString(Keys::applicationSetupTime, std::to_string(applicationStartTimeTick));
    }
    lastPauseTime = lastResumeTime = Time::RealNow();
}

void PlayTime::SuspendPlayTime() {
    bPaused = true;
    lastPauseTime = Time::RealNow();
    Preferences::SetString(Keys::lastPauseTime, std::to_string(Application::LocalTicks()));
    Preferences::SetFloat(Keys::playtimeSinceApplicationSetup, static_cast<float>(PlaytimeSinceApplicationSetup()));
}

void PlayTime::ResumePlayTime() {
    // A resume without a suspension before it changes nothing.
    if (!std::exchange(bPaused, false)) return;
    lastResumeTime = Time::RealNow();
    applicationPausedTimeAccumulately += lastResumeTime - lastPauseTime;
}

}  // namespace Tovan
