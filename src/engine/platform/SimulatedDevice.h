#pragma once

#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"

/// The device of an engine that has been given no other: its date follows the engine's clock and it opens nothing.
class SimulatedDevice : public Device {
public:
    std::string Language() const override { return language; }
    int64_t UnixMilliseconds() const override { return startMilliseconds + int64_t(Time::RealNow() * 1000.0); }
    int UtcOffsetSeconds() const override { return utcOffsetSeconds; }
    void Open(const std::string& address) override {
        if (!hasBrowser) _failed.push_back(address);
    }
    std::vector<std::string> TakeFailedOpens() override { return std::exchange(_failed, {}); }

    std::string language = "English";
    /// The date at which the engine started, at first 1 January 2025. Add to it to let days pass.
    int64_t startMilliseconds = 1'735'689'600'000;
    int utcOffsetSeconds = 0;
    /// Without one, every address fails to open.
    bool hasBrowser = true;

private:
    std::vector<std::string> _failed;
};
