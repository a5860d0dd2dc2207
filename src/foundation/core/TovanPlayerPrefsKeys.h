#pragma once

#include <string_view>

/// The keys under which the game keeps its state in the `Preferences`.
struct TovanPlayerPrefsKeys {
    /// The name of a language: "Korean" selects Korean, and any other English.
    static constexpr std::string_view isKorean = "isKorean";
    /// Exists once a parent has given consent.
    static constexpr std::string_view isCheckPrivacy = "isCheckPrivacy";
    /// Date-time ticks, as text, of the last move to the background.
    static constexpr std::string_view lastPauseTime = "pauseTime";
    /// Date-time ticks, as text, of the first start.
    static constexpr std::string_view applicationSetupTime = "applicationSetupTime";
    /// Whole seconds in the foreground over all runs, as a float.
    static constexpr std::string_view playtimeSinceApplicationSetup = "playtimeSinceApplicationSetup";

    // Reserved: nothing reads or writes these.
    static constexpr std::string_view languagePrefs = "language_prefs";
    static constexpr std::string_view youtubeInfoKind = "youtubeInfoKind";
    static constexpr std::string_view youtubeInfoUrl = "youtubeInfoUrl";
    static constexpr std::string_view youtubeInfoKey = "youtubeInfoKey";
    static constexpr std::string_view moreInfoKind = "moreInfoKind";
    static constexpr std::string_view moreInfoIcon = "moreInfoIcon";
    static constexpr std::string_view moreInfoAction = "moreInfoAction";
    static constexpr std::string_view popupTime = "popup{0}";
    static constexpr std::string_view reviewTime = "reviewTime";
    static constexpr std::string_view avatarPrefs = "avatar_prefs";
};
