#pragma once

#include "engine/platform/Device.h"

/// The machine that the program really runs on.
class SystemDevice : public Device {
public:
    std::string Language() const override;
    int64_t UnixMilliseconds() const override;
    int UtcOffsetSeconds() const override;
    void Open(const std::string& address) override;
};
