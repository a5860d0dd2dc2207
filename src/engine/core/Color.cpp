/*
 * Parses hex colours by packing the digits into one 32-bit number, then splitting it into bytes.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // Appends full opacity: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7) value = value << 8 | 0xff;
    return FromBytes(value >> 24, value >> 16 & 0xff, value >> 8 & 0xff, value & 0xff);
}
