#pragma once

#include <optional>
#include <string>
#include <vector>

#include "module/web/StructInfo.h"

class Json;

/// What the package-info server tells the title screen. A part of the reply that is absent, empty or of another
/// type is skipped; inside a part, a text that is absent or not a text reads as empty, and a switch that is not an
/// integer reads as off.
struct PackageInfo {
    struct Switches {
        bool isUseYouTube = false;
        bool isUseMutiLan = false;
        bool isUseMoreApp = false;
        bool isUsePopUp = false;
    };

    /// The entry for the maker's other apps.
    struct MoreApp {
        std::string packageName;
        std::string appName;
        /// The address of its picture.
        std::string appImgInfo;
    };

    std::optional<Switches> switches;
    std::optional<MoreApp> moreApp;
    /// In the reply's order.
    std::vector<StructInfo::YoutubeInfo> youtubeList;

    /// None unless the reply is a JSON object.
    static std::optional<PackageInfo> Read(const Json& reply);
};
