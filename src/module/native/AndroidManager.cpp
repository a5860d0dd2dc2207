/*
 * Asks the host for two handles in Awake, then passes each operation on by method name.
 * `_utilInstance` decides everything: while it is empty, calls are dropped and questions get their
 * fallback.
 */
#include "module/native/AndroidManager.h"

#include "engine/core/Log.h"

namespace Tovan::Module::Native {

void AndroidManager::Awake() {
    Log::Info("_____ AndroidManager Awake()");
    Log::Info("_____ AndroidManager Init()");
    _mainActivity = HostBridge::Ask<std::string>("currentActivity", "");
    _utilInstance = HostBridge::Ask<std::string>("getInstance", "");
    if (_utilInstance.empty()) return;
    Log::Info("UtilInit() Call native android-method Init");
    CallPlugin("init", {_mainActivity});
}

int AndroidManager::GetVersionCode() {
    Log::Info("GetVersionCode() Call native android-method getVersion");
    // 0 also stands for a missing plugin.
    const int version = AskPlugin("getVersion", 0);
    Log::Info("version : {}", version);
    return version;
}

void AndroidManager::CallPlugin(const std::string& method, const std::vector<std::string>& arguments) const {
    if (!_utilInstance.empty()) HostBridge::Call(method, arguments);
}

void AndroidManager::CallPluginOrComplain(const std::string& method, const std::vector<std::string>& arguments) const {
    // Only the log line differs from CallPlugin, which then drops the call because of the same
    // empty handle.
    if (_utilInstance.empty()) Log::Error("_utilInstance is Null");
    CallPlugin(method, arguments);
}

}  // namespace Tovan::Module::Native
