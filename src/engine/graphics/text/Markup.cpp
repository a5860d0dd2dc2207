#include "engine/graphics/text/Markup.h"

#include <bit>
#include <charconv>
#include <utility>

namespace {

constexpr std::string_view OPENING_TAG = "<color=";
constexpr std::string_view CLOSING_TAG = "</color>";
constexpr char32_t BROKEN = U'?';

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"black", "#000000"},  {"blue", "#0000ff"},   {"brown", "#a52a2a"}, {"green", "#008000"}, {"grey", "#808080"},
    {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#ff0000"},   {"white", "#ffffff"}, {"yellow", "#ffff00"},
};

std::optional<Color32> ParseColor(std::string_view text) {
    for (const auto& [name, code] : NAMED_COLORS) {
        if (text == name) text = code;
    }
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    if (!hasAlpha) value = value << 8 | 0xff;
    const auto byte = [&](int shift) { return static_cast<uint8_t>(value >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)};
}

/// Takes a colour tag off the front of the text, if one is there.
bool TakeTag(std::string_view& text, std::vector<Color32>& openColors) {
    if (text.starts_with(CLOSING_TAG) && !openColors.empty()) {
        openColors.pop_back();
        text.remove_prefix(CLOSING_TAG.size());
        return true;
    }
    if (!text.starts_with(OPENING_TAG)) return false;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const auto color = ParseColor(text.substr(OPENING_TAG.size(), end - OPENING_TAG.size()));
    if (!color) return false;
    openColors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return BROKEN;
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return BROKEN;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool richText) {
    std::vector<Letter> letters;
    std::vector<Color32> openColors;
    while (!text.empty()) {
        if (richText && TakeTag(text, openColors)) continue;
        const char32_t code = TakeCharacter(text);
        if (code < U' ' && code != U'\n' && code != U'\t') continue;
        letters.push_back({code == U'\t' ? U' ' : code});
        if (!openColors.empty()) letters.back().color = openColors.back();
    }
    return letters;
}
