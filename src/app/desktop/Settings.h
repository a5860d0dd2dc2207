#pragma once

#include <string>

/// What the user, or a playtest, can set about the world outside the game. Each is an http or https address, or
/// empty.
struct Settings {
    /// The base address of the promotion server. Without one the game plays offline.
    std::string server;
    /// The maker's web site, which holds the terms of use and the privacy policy. Without one the game shows its own
    /// copies.
    std::string site;
    /// The app store, whose pages show the maker's apps. Without one they open nowhere.
    std::string store;
    /// The package-info server, which the title screen asks what to show. Without one it shows its own.
    std::string packageInfo;
};
