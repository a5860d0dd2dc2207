#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The markup of the game's texts: `<color=#rrggbb>`, `<color=#rrggbbaa>` or `<color=red>` colours what follows up
/// to its `</color>`. Anything else in angle brackets is no markup.
namespace ColorTag {

constexpr std::string_view CLOSING = "</color>";

struct Opening {
    /// Of the whole tag, in bytes.
    size_t length;
    /// 0xrrggbbaa.
    uint32_t rgba;
};

/// The opening tag at the start of `text`, if one is there.
std::optional<Opening> OpeningAt(std::string_view text);

/// The text as it reads without its markup, for a terminal. A closing tag is markup only after an opening one.
std::string Stripped(std::string_view text);

}  // namespace ColorTag
