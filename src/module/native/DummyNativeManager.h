#pragma once

#include "module/native/INativeMessageBridge.h"
#include "module/native/NativeEvent.h"

namespace Tovan::Module::Native {

/// The bridge for a program without any host. It only logs, except that it opens web pages in the browser, and it
/// never reports the end of the intro video.
class DummyNativeManager : public NativeEvent, public INativeMessageBridge {
public:
    void MoreApp(const std::string& identifier) override;
    void ShowAppPage(const std::string& identifier) override;
    void OpenWebView(const std::string& url) override;
    int GetVersionCode() override { return 0; }
    void ShowYoutube(const std::string& url) override;
    void OpenWebAppView(const std::string& url) override;
    void ShowIntroVideo() override;

    void SetLocalPush(const std::string& key, const std::string& title, const std::string& contents, float duration,
                      float renewTime, bool isTest);
    void PopupApp(const std::string& appId);

private:
    void Awake() override;

    COMPONENT(DummyNativeManager)
};

}  // namespace Tovan::Module::Native
