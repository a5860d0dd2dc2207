/*
 * Fills the records of the init reply from parsed JSON. `InitResponse::Read` walks the keys,
 * handing nested objects to `ReadRecord` and arrays to `ReadList`, and both pass on to the
 * `ReadFields` overload for the record's type. The steps return a bool and are joined with `&&`,
 * so the first mismatch ends the reading and leaves the later fields untouched.
 */
#include "module/server/InitResponse.h"

#include "engine/storage/Json.h"

namespace Tovan::Module::Server {

namespace {

bool ReadFields(const Json& json, StatusInfo& status) {
    return json.Read("use_banner", status.use_banner) && json.Read("use_interstitial", status.use_interstitial) &&
           json.Read("language", status.language) && json.Read("version", status.version) &&
           json.Read("version_code", status.version_code) && json.Read("active", status.active);
}

bool ReadFields(const Json& json, Youtube& video) {
    return json.Read("link", video.link) && json.Read("img", video.img);
}

bool ReadFields(const Json& json, MoreInfo& more) {
    return json.Read("view_order", more.view_order) && json.Read("package", more.package) &&
           json.Read("apple_id", more.apple_id) && json.Read("icon", more.icon);
}

bool ReadFields(const Json& json, Popup& popup) {
    return json.Read("view_order", popup.view_order) && json.Read("package", popup.package) &&
           json.Read("apple_id", popup.apple_id) && json.Read("img_text", popup.img_text) &&
           json.Read("img_url", popup.img_url) && json.Read("img", popup.img) && json.Read("fix_date", popup.fix_date);
}

bool ReadFields(const Json& json, AffiliateEvent& event) {
    return json.Read("tbl_key", event.tbl_key) && json.Read("event_name", event.event_name) &&
           json.Read("interval", event.interval) && json.Read("event_link", event.event_link) &&
           json.Read("img_url", event.img_url) && json.Read("btn_text", event.btn_text) &&
           json.Read("fix_date", event.fix_date);
}

template <class Record>
bool ReadRecord(const Json& json, Record& record) {
    // Null leaves the record as it was and succeeds; a string, a number or an array in its place
    // fails.
    return json.IsNull() || (json.IsObject() && ReadFields(json, record));
}

template <class Record>
bool ReadList(const Json& json, std::vector<Record>& records) {
    // Null succeeds too and adds nothing, while any other value that is not an array fails.
    if (!json.IsArray()) return json.IsNull();
    for (const Json& item : json.Items()) {
        // The record is appended before its fields are read. If the third item is an object with a
        // wrong field, the list ends with three records, the last partly filled;
        // `ServerManager::Parse` then drops the whole reply.
        if (!item.IsObject() || !ReadFields(item, records.emplace_back())) return false;
    }
    return true;
}

}  // namespace

// The object check comes first because the later steps look up keys.
bool InitResponse::Read(const Json& json) {
    return json.IsObject() && json.Read("os", os) && ReadRecord(json["status_info"], status_info) &&
           ReadRecord(json["youtube_info"], youtube_info) && ReadRecord(json["more_info"], more_info) &&
           ReadList(json["event_info"], event_info) && ReadList(json["popup_list"], popup_list) &&
           json.Read("popup_period", popup_period) && json.Read("review_period", review_period) &&
           json.Read("time", time);
}

}  // namespace Tovan::Module::Server
