/*
 * Turns text into letters by taking one tag or one character at a time off the front of a view.
 * Open colours form a stack, so a closing tag brings back the colour around it. A closing tag with
 * none open is not taken, and its characters become letters.
 */
#include "engine/graphics/text/Markup.h"

#include <bit>

#include "engine/core/ColorTag.h"

namespace {

constexpr char32_t BROKEN = U'?';

/// Takes a colour tag off the front of the text, if one is there.
bool TakeTag(std::string_view& text, std::vector<Color32>& openColors) {
    if (text.starts_with(ColorTag::CLOSING) && !openColors.empty()) {
        openColors.pop_back();
        text.remove_prefix(ColorTag::CLOSING.size());
        return true;
    }
    const auto opening = ColorTag::OpeningAt(text);
    if (!opening) return false;
    const auto byte = [&](int shift) { return static_cast<uint8_t>(opening->rgba >> shift); };
    openColors.push_back({byte(24), byte(16), byte(8), byte(0)});
    text.remove_prefix(opening->length);
    return true;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return BROKEN;
    // The lead byte's leading ones give the length, and the mask keeps its payload: 0xC3 0xA9 has
    // length 2 and gives 3 << 6 | 0x29, which is 0xE9.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character.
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
        // Other control characters, such as a carriage return, vanish.
        if (code < U' ' && code != U'\n' && code != U'\t') continue;
        letters.push_back({code == U'\t' ? U' ' : code});
        if (!openColors.empty()) letters.back().color = openColors.back();
    }
    return letters;
}
