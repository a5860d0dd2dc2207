#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Json;

// The records of the promotion server's protocol. A field's name is its JSON key.
namespace Tovan::Module::Server {

struct StatusInfo {
    /// Of the newest release; an older app must update.
    int version_code = 0;

    // Nothing reads these.
    int use_banner = 0;
    int use_interstitial = 0;
    std::string language;
    std::string version;
    int active = 0;
};

/// The video entry.
struct Youtube {
    std::string link;
    /// The thumbnail's address.
    std::string img;
};

/// The entry for the maker's other apps.
struct MoreInfo {
    std::string package;
    /// The address of the button's picture.
    std::string icon;

    // Nothing reads these.
    int view_order = 0;
    std::string apple_id;
};

/// A house ad.
struct Popup {
    /// Smaller comes first.
    int view_order = 0;
    /// The advertised app's identifier.
    std::string package;
    /// Nothing reads it.
    std::string apple_id;
    std::string img_text;
    /// The picture's address is `img_url` followed by `img`.
    std::string img_url;
    std::string img;
    /// A revision stamp.
    int64_t fix_date = 0;
};

/// A notice.
struct AffiliateEvent {
    std::string tbl_key;
    /// For the reports.
    std::string event_name;
    /// Milliseconds between two showings.
    int64_t interval = 0;
    std::string event_link;
    std::string img_url;
    std::string btn_text;
    /// A revision stamp.
    int64_t fix_date = 0;
};

struct InitResponse {
    /// A missing or null key keeps its default, and an unknown one is ignored. False unless `json` is an object in
    /// which every other value, however deep, has its field's type.
    bool Read(const Json& json);

    StatusInfo status_info;
    Youtube youtube_info;
    MoreInfo more_info;
    std::vector<AffiliateEvent> event_info;
    std::vector<Popup> popup_list;
    /// Hours between two house ads.
    int popup_period = 0;
    /// The server's clock in Unix milliseconds.
    int64_t time = 0;

    // Nothing reads these.
    std::string os;
    int review_period = 0;
};

/// The init form as a record. Nothing builds or sends it.
struct InitRequest {
    std::string package_name;
    std::string os;
    std::string langauge;
};

}  // namespace Tovan::Module::Server
