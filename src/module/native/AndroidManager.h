#pragma once

#include "engine/platform/HostBridge.h"
#include "module/native/INativeMessageBridge.h"
#include "module/native/NativeEvent.h"

namespace Tovan::Module::Native {

/// The bridge to a real host: each operation calls one method of the host's plugin by name. Without the plugin they
/// do nothing.
class AndroidManager : public NativeEvent, public INativeMessageBridge {
public:
    void MoreApp(const std::string& identifier) override { CallPlugin("moreApp", {identifier}); }
    void ShowAppPage(const std::string& identifier) override { CallPlugin("showAppPage", {identifier}); }
    void OpenWebView(const std::string& url) override { CallPluginOrComplain("openWebView", {url}); }
    int GetVersionCode() override;
    void ShowYoutube(const std::string& url) override { CallPlugin("showYoutube", {url}); }
    void OpenWebAppView(const std::string& url) override { CallPlugin("openWebAppView", {url}); }
    void ShowIntroVideo() override { CallPluginOrComplain("showIntroVideo"); }

    // The rest of the plugin, which the game does not use.
    std::string GetCountry() { return AskPlugin<std::string>("getContury", "AOS"); }
    void ShowCompanyPage() { CallPlugin("showCompanyPage"); }
    void ShowAppPage() { CallPlugin("showAppPage"); }
    void OpenSetting() { CallPlugin("openSetting"); }
    bool IsWifiConnected() { return AskPlugin("isWifiConnected", false); }

private:
    void Awake() override;
    /// A message from the host.
    void OnIntroVideoFinished() { introVideoEvent(); }

    void CallPlugin(const std::string& method, const std::vector<std::string>& arguments = {}) const;
    /// For the calls whose absence the player would be left waiting on.
    void CallPluginOrComplain(const std::string& method, const std::vector<std::string>& arguments = {}) const;
    template <class T>
    T AskPlugin(const std::string& method, T fallback) const {
        return _utilInstance.empty() ? fallback : HostBridge::Ask(method, fallback);
    }

    /// Handles: the host's names for its activity and for its plugin object. Empty when it gave none.
    std::string _mainActivity;
    std::string _utilInstance;

    COMPONENT(AndroidManager, OnIntroVideoFinished)
};

}  // namespace Tovan::Module::Native
