/*
 * Recognises opening colour tags and strips the markup from a text. Both rest on `OpeningAt`,
 * which accepts a tag only if its colour parses, so a malformed one stays visible as plain text.
 */
#include "engine/core/ColorTag.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::string_view OPENING = "<color=";

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"black", "#000000"},  {"blue", "#0000ff"},   {"brown", "#a52a2a"}, {"green", "#008000"}, {"grey", "#808080"},
    {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#ff0000"},   {"white", "#ffffff"}, {"yellow", "#ffff00"},
};

std::optional<uint32_t> ParseColor(std::string_view text) {
    for (const auto& [name, code] : NAMED_COLORS) {
        // A name is swapped for its code and then parsed like any other; names match in lower case
        // only.
        if (text == name) text = code;
    }
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return hasAlpha ? value : value << 8 | 0xff;
}

}  // namespace

std::optional<ColorTag::Opening> ColorTag::OpeningAt(std::string_view text) {
    if (!text.starts_with(OPENING)) return std::nullopt;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    // In "<color=red>" the bracket is at 10 and the prefix takes 7, leaving the 3 letters "red";
    // the length is 11.
    const auto color = ParseColor(text.substr(OPENING.size(), end - OPENING.size()));
    if (!color) return std::nullopt;
    return Opening{end + 1, *color};
}

std::string ColorTag::Stripped(std::string_view text) {
    std::string plain;
    int open = 0;
    while (!text.empty()) {
        // With no tag open, a closing tag falls through and is copied as text. Counting lets tags
        // nest.
        if (open > 0 && text.starts_with(CLOSING)) {
            --open;
            text.remove_prefix(CLOSING.size());
        } else if (const auto opening = OpeningAt(text)) {
            ++open;
            text.remove_prefix(opening->length);
        } else {
            // Copies a single byte, so multi-byte characters pass through whole and a rejected "<"
            // does not hide a tag behind it.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}
