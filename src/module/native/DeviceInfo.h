#pragma once

#include "engine/scene/Component.h"

/// What the host may tell of the device beside its plugin's answers.
class DeviceInfo : public Component {
public:
    /// As the host last reported it; nothing reads it.
    static bool isConnectNetwork;

    /// A message from the host: exactly "true" means connected.
    void IsConnectInternet(const std::string& msg) { isConnectNetwork = msg == "true"; }
    /// Of the system, not of the game's setting.
    static bool IsLanguageKorean();

    COMPONENT(DeviceInfo, IsConnectInternet)
};
