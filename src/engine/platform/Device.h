#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What the machine knows and does for the game. Tests put a simulated one in the place of the real.
class Device {
public:
    virtual ~Device() = default;

    /// The English name of the user's language: "Korean", "English", "Japanese" ... or "Unknown".
    virtual std::string Language() const = 0;
    /// The wall clock, since the start of 1970 in UTC.
    virtual int64_t UnixMilliseconds() const = 0;
    /// How far local time is ahead of UTC.
    virtual int UtcOffsetSeconds() const = 0;
    /// Shows an address, which has been checked, in the browser. It may fail later, on any thread.
    virtual void Open(const std::string& address) = 0;
    /// The addresses that could not be shown since the last call, for instance for want of a browser.
    virtual std::vector<std::string> TakeFailedOpens() = 0;
};
