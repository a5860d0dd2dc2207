#pragma once

#include <string>
#include <string_view>

#include "engine/core/RunState.h"

/// Where the world outside the game lies. The program sets the four bases before the first scene; each is an http
/// or https address without a slash at its end, or empty.
class Addresses {
public:
    /// The promotion server. Without one the game plays offline.
    static std::string server;
    /// The maker's web site.
    static std::string site;
    /// The app store.
    static std::string store;
    /// The package-info server of the title screen. Without one the title screen asks nothing.
    static std::string packageInfo;

    static bool IsOffline() { return server.empty(); }

    /// For `OpenWebView`. Without a site these are bare paths, for which the host shows the packaged pages.
    static std::string TermsPage(bool isKorean);
    static std::string PrivacyPage(bool isKorean);

    /// Opens an app's details page in the browser. Without a store it only logs a warning.
    static void OpenStorePage(std::string_view identifier);

private:
    static const RunState STATE;
};
