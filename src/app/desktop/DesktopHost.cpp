#include "app/desktop/DesktopHost.h"

#include <functional>
#include <map>

#include "app/desktop/IntroFilmLoad.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/graphics/PageStreamer.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"
#include "engine/scene/Template.h"
#include "module/Addresses.h"

namespace {

/// Where the game's own copies of the site's pages lie: "/privacy_policy/terms.html" is
/// "module/privacy_policy/terms.html" of the content.
constexpr char PACKAGED_PAGES[] = "module";
/// What the host gives for the handles of its activity and of its plugin. The game only tests them for presence.
constexpr char ACTIVITY[] = "desktop";
constexpr char PLUGIN[] = "desktop-plugin";

using Arguments = std::vector<std::string>;
using Method = std::function<HostResult(const Arguments&)>;

const std::string& First(const Arguments& arguments) {
    static const std::string none;
    return arguments.empty() ? none : arguments.front();
}

HostResult Nothing() {
    return {};
}

/// Videos, and the app's other pages, are plain web pages here.
HostResult OpenInBrowser(const Arguments& arguments) {
    Application::OpenUrl(First(arguments));
    return Nothing();
}

/// Without an app, this app's own page.
HostResult OpenStorePage(const Arguments& arguments) {
    Addresses::OpenStorePage(arguments.empty() ? Application::Identifier() : First(arguments));
    return Nothing();
}

}  // namespace

HostResult DesktopHost::Call(const std::string& method, const std::vector<std::string>& arguments) {
    static const std::map<std::string, Method, std::less<>> METHODS = {
        {"currentActivity", [](const Arguments&) -> HostResult { return std::string(ACTIVITY); }},
        {"getInstance", [](const Arguments&) -> HostResult { return std::string(PLUGIN); }},
        {"init", [](const Arguments&) { return Nothing(); }},
        {"getVersion", [](const Arguments&) -> HostResult { return Application::VersionCode(); }},
        {"showIntroVideo",
         [](const Arguments&) {
             ShowIntroVideo();
             return Nothing();
         }},
        {"openWebView",
         [](const Arguments& given) {
             OpenWebView(First(given));
             return Nothing();
         }},
        {"openWebAppView", OpenInBrowser},
        {"showYoutube", OpenInBrowser},
        {"nativeFunctionJniYoutube", OpenInBrowser},
        // The store shows an app's page, and the maker's other apps from there.
        {"moreApp", OpenStorePage},
        {"showAppPage", OpenStorePage},
        {"showCompanyPage",
         [](const Arguments&) {
             if (!Addresses::site.empty()) Application::OpenUrl(Addresses::site);
             return Nothing();
         }},
        {"isWifiConnected", [](const Arguments&) -> HostResult { return false; }},
        // A desktop knows no country, and has no settings page for the app.
        {"getContury", [](const Arguments&) { return Nothing(); }},
        {"openSetting", [](const Arguments&) { return Nothing(); }},
    };
    const auto found = METHODS.find(method);
    if (found == METHODS.end()) {
        Log::Warning("The desktop cannot do '{}' for the game", method);
        return Nothing();
    }
    return found->second(arguments);
}

void DesktopHost::ShowIntroVideo() {
    // Without a window no picture is decoded, and the film is there at once.
    if (PageStreamer::DisplayDensity() == 0) {
        Instantiate(Assets::Load<ObjectTemplate>(INTRO_FILM));
        return;
    }
    SceneObject::Create("intro-film-load")->AddComponent<IntroFilmLoad>()->Begin(INTRO_FILM);
}

void DesktopHost::OpenWebView(const std::string& address) {
    if (Url::IsWeb(address)) {
        Application::OpenUrl(address);
        return;
    }
    if (!address.starts_with('/') || address.find("..") != std::string::npos) {
        Log::Warning("Not opening \"{}\": it is neither a web address nor a page of the game", address);
        return;
    }
    Application::OpenPackagedPage(PACKAGED_PAGES + address);
}
