#pragma once

#include <memory>
#include <mutex>

#include "engine/platform/Device.h"

/// The machine that the program really runs on.
class SystemDevice : public Device {
public:
    std::string Language() const override;
    int64_t UnixMilliseconds() const override;
    int UtcOffsetSeconds() const override;
    void Open(const std::string& address) override;
    std::vector<std::string> TakeFailedOpens() override;

    /// Shared with the threads that wait for the opener, which may outlive the device.
    struct Failures {
        std::mutex mutex;
        std::vector<std::string> addresses;

        void Add(std::string address);
    };

private:
    std::shared_ptr<Failures> _failures = std::make_shared<Failures>();
};
