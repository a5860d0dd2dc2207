#pragma once

#include "engine/platform/Host.h"

/// What a phone's host does for the game, done on a desktop: the intro is a short title animation, and pages, store
/// pages and videos open in the system's browser. It answers by the phone host's method names.
class DesktopHost : public Host {
public:
    /// The template of the title animation.
    static constexpr char INTRO_FILM[] = "shell/startup/intro-film";

    HostResult Call(const std::string& method, const std::vector<std::string>& arguments) override;

private:
    static void ShowIntroVideo();
    /// A web address opens in the browser; a bare path, one of the pages that the game carries.
    static void OpenWebView(const std::string& address);
};
