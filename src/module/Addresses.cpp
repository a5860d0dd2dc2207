/*
 * Holds the base addresses as shared static strings and builds page and store links from them when
 * asked, so a base must be set before the call that uses it.
 */
#include "module/Addresses.h"

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"

std::string Addresses::server;
std::string Addresses::site;
std::string Addresses::store;
std::string Addresses::packageInfo;
const RunState Addresses::STATE(server, site, store, packageInfo);

namespace {

// Both pages share one folder and differ in the file name: "service_term" in Korean ends in
// `service_term_ko.html`.
std::string PageOnSite(std::string_view name, bool isKorean) {
    return fmt::format("{}/privacy_policy/ostrel_{}_{}.html", Addresses::site, name, isKorean ? "ko" : "en");
}

}  // namespace

std::string Addresses::TermsPage(bool isKorean) {
    return PageOnSite("service_term", isKorean);
}

std::string Addresses::PrivacyPage(bool isKorean) {
    return PageOnSite("privacy_policy", isKorean);
}

void Addresses::OpenStorePage(std::string_view identifier) {
    if (store.empty()) {
        Log::Warning("Not opening a store page: no store is set");
        return;
    }
    // Escaped so that a character such as & in the identifier cannot start another query
    // parameter.
    Application::OpenUrl(store + "/store/apps/details?id=" + Url::Escape(identifier));
}
