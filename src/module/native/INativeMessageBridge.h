#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace Tovan::Module::Native {

/// What the game asks of its host. Every call returns at once; replies come through `NativeEvent`.
class INativeMessageBridge {
public:
    /// Presents the maker's other apps.
    virtual void MoreApp(const std::string& identifier) = 0;
    /// Opens an app's store page.
    virtual void ShowAppPage(const std::string& identifier) = 0;

    // The game shows no advertising-network banners or interstitials, so these ask nothing of any host.
    virtual void BannerAd(const std::string& /*action*/) {}
    virtual void InterstitialAd(const std::string& /*action*/, Action onClosed) { onClosed(); }
    virtual float GetBannerHeight() { return 0; }
    virtual float GetBannerHeight(float /*unitHeight*/, float /*screenHeight*/) { return 0; }

    virtual void OpenWebView(const std::string& url) = 0;
    /// 0 when the host does not tell.
    virtual int GetVersionCode() = 0;
    virtual void ShowYoutube(const std::string& url) = 0;
    virtual void OpenWebAppView(const std::string& url) = 0;
    /// Its end is reported to the listeners of `NativeEvent`. There is no time-out.
    virtual void ShowIntroVideo() = 0;

protected:
    ~INativeMessageBridge() = default;
};

}  // namespace Tovan::Module::Native
