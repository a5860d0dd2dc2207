/*
 * Keeps the host's last network report and compares the system language with "Korean".
 */
#include "module/native/DeviceInfo.h"

#include "engine/core/RunState.h"
#include "engine/platform/Application.h"

bool DeviceInfo::isConnectNetwork = false;
static const RunState STATE(DeviceInfo::isConnectNetwork);

bool DeviceInfo::IsLanguageKorean() {
    return Application::SystemLanguage() == "Korean";
}
