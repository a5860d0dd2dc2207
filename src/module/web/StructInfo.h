#pragma once

#include <cstdint>
#include <string>

/// The records into which the main scene and the title screen copy what the servers send.
class StructInfo {
public:
    /// An entry of the row of videos.
    struct YoutubeInfo {
        std::string name;
        /// What the host opens when the cell is tapped.
        std::string videoLink;
        /// The video site's own thumbnail.
        std::string originImgUrl;
        /// Shows `imgURL` + `imgName` in place of `originImgUrl`.
        bool useThumb = false;
        std::string imgURL;
        std::string imgName;
    };

    enum class PopupKind { NO = -1, Ads = 0, APP = 1, WEB = 2, CHANNEL = 3, VIDEO = 4 };

    /// A house-ad popup.
    struct PopupInfo {
        /// A `PopupKind`.
        int kind = static_cast<int>(PopupKind::NO);
        std::string packageName;
        std::string action;
        /// The picture's base address and file part.
        std::string url;
        std::string img;
        std::string text;
        int view_order = 0;
        /// The decimal text of the revision stamp.
        std::string fix_date;
    };

    /// An affiliate notice.
    struct Event_Info {
        std::string tbl_key;
        std::string event_name;
        /// In milliseconds.
        int64_t interval = 0;
        std::string event_link;
        std::string img_url;
        std::string btn_text;
        /// The decimal text of the revision stamp.
        std::string fix_date;
    };
};
