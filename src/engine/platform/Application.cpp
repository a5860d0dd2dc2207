/*
 * Gives game code static access to the platform's settings and to the device. Requests to quit or
 * to change the frame pace are merely recorded in `Platform`, while clock, language and browser
 * calls go to the device. Addresses and pages are checked before the device sees them.
 */
#include "engine/platform/Application.h"

#include <filesystem>
#include <utility>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/net/Url.h"
#include "engine/platform/Platform.h"

namespace {

constexpr int64_t SECONDS_FROM_YEAR_1_TO_1970 = 62'135'596'800;

Device& TheDevice() {
    return Platform::Get().GetDevice();
}

}  // namespace

void Application::Quit() {
    // Further calls change nothing and leave no second trace.
    if (!std::exchange(Platform::Get().wantsToQuit, true)) Trace::Emit("quit", "");
}

bool Application::OpenUrl(const std::string& address) {
    if (!Url::IsWeb(address)) {
        Log::Warning("Not opening \"{}\": it is no http or https address", address);
        return false;
    }
    Trace::Emit("open", address);
    TheDevice().Open(address);
    return true;
}

bool Application::OpenPackagedPage(const std::string& path) {
    if (!Content::Exists(path)) {
        Log::Error("There is no packaged page '{}'", path);
        return false;
    }
    Trace::Emit("open", path);
    TheDevice().Open("file://" + Url::Escape(std::filesystem::absolute(Content::FullPath(path)).string(), "/"));
    // True means that the page was handed over, not that it was shown; a later failure arrives
    // through `OnOpenFailed`.
    return true;
}

Event<std::string>& Application::OnOpenFailed() {
    return Platform::Get().onOpenFailed;
}

const std::string& Application::Identifier() {
    return Platform::Get().identifier;
}

const std::string& Application::Version() {
    return Platform::Get().version;
}

int Application::VersionCode() {
    return Platform::Get().versionCode;
}

std::string Application::SystemLanguage() {
    return TheDevice().Language();
}

// Shifts the seconds by the offset from UTC, then adds the clock at 10,000 ticks a millisecond.
// With an offset of 3600 s and a clock at 1500 ms, that is (62,135,596,800 + 3600) * 10,000,000 +
// 15,000,000.
int64_t Application::LocalTicks() {
    const int64_t epochSeconds = SECONDS_FROM_YEAR_1_TO_1970 + TheDevice().UtcOffsetSeconds();
    return epochSeconds * TICKS_PER_SECOND + UnixMilliseconds() * (TICKS_PER_SECOND / 1000);
}

int64_t Application::UnixMilliseconds() {
    return TheDevice().UnixMilliseconds();
}

bool Application::IsVsyncOn() {
    return Platform::Get().wantsVsync;
}

void Application::SetVsync(bool on) {
    Platform::Get().wantsVsync = on;
}

int Application::TargetFrameRate() {
    return Platform::Get().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero or a negative rate brings back the default instead of stopping the drawing.
    Platform::Get().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : Platform::DEFAULT_FRAME_RATE;
}
