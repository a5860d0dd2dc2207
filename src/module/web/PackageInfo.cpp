/*
 * Reads the package-info reply part by part and tolerates gaps. A part is filled only if its key
 * holds an object or array with members; otherwise it keeps its initial state. Texts without a
 * value become empty and switches false, so only a reply that is not an object gives no result.
 */
#include "module/web/PackageInfo.h"

#include "engine/storage/Json.h"
#include "module/web/JsonParser.h"

namespace {

/// An object or array with at least one member; the server sends an empty one for a part it leaves out.
bool HasMembers(const Json& part, bool isArray) {
    if (isArray) return part.IsArray() && !part.Items().empty();
    return part.IsObject() && !part.Keys().empty();
}

std::string Text(const Json& json, const char* key) {
    return json[key].AsString().value_or("");
}

bool IsOn(const Json& json, const char* key) {
    // Just the value 1 means on; 0, 2 or no integer at all gives false.
    return json[key].AsInt() == 1;
}

}  // namespace

std::optional<PackageInfo> PackageInfo::Read(const Json& reply) {
    if (!reply.IsObject()) return std::nullopt;
    PackageInfo info;

    if (const Json& init = reply[JsonParser::BASE::MAIN]; HasMembers(init, false)) {
        using Key = JsonParser::BASE;
        // Filled by position, and multi-language stands before more-apps here, unlike in
        // `JsonParser::BASE`.
        info.switches = Switches{IsOn(init, Key::USE_YOUTUBE), IsOn(init, Key::USE_MULTI_LAN),
                                 IsOn(init, Key::USE_MORE_APP), IsOn(init, Key::USE_POPUP)};
    }
    if (const Json& more = reply[JsonParser::MORE_APP::MAIN]; HasMembers(more, false)) {
        using Key = JsonParser::MORE_APP;
        info.moreApp = MoreApp{Text(more, Key::APP_ID), Text(more, Key::APP_NAME),
                               Text(more, Key::APP_IMG_URL) + Text(more, Key::APP_IMG_NAME)};
    }
    if (const Json& videos = reply[JsonParser::YOUTUBE::MAIN]; HasMembers(videos, true)) {
        using Key = JsonParser::YOUTUBE;
        for (const Json& video : videos.Items()) {
            // Drops the element, not the reply: with a number in second place among three entries,
            // the first and third are kept.
            if (!video.IsObject()) continue;
            info.youtubeList.push_back({Text(video, Key::NAME), Text(video, Key::LINK), Text(video, Key::ORG_IMG_URL),
                                        IsOn(video, Key::USED_CUSTOM_IMG), Text(video, Key::CUSTOM_IMG_URL),
                                        Text(video, Key::CUSTOM_IMG_NAME)});
        }
    }
    return info;
}
