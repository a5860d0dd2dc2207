#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// The running program and the device around it.
class Application {
public:
    /// Date-time ticks are 100 ns long.
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;

    /// The program ends after this frame.
    static void Quit();

    /// Opens an http or https address in the system's browser. Anything else gets a warning and false.
    static bool OpenUrl(const std::string& address);
    /// Opens a file of the content, such as "shell/pages/terms.html", in the system's browser.
    static bool OpenPackagedPage(const std::string& path);
    /// Raised in a later frame with each address that the system could not show, for instance for want of a
    /// browser.
    static Event<std::string>& OnOpenFailed();

    /// In reverse domain form, as app stores know it.
    static const std::string& Identifier();
    static const std::string& Version();
    /// Grows with every release.
    static int VersionCode();

    /// The English name of the user's language: "Korean", "English", "Japanese" ... or "Unknown".
    static std::string SystemLanguage();
    /// The local date and time, in ticks since 1 January of year 1.
    static int64_t LocalTicks();
    static int64_t UnixMilliseconds();

    static bool IsVsyncOn();
    static void SetVsync(bool on);
    /// The most frames that the program draws in a second; 60 at first. Simulated runs set their own pace.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};
