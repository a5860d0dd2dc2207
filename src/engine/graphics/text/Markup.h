#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/Bitmap.h"

/// A character and the colour that markup gave it.
struct Letter {
    char32_t code;
    std::optional<Color32> color;
};

/// Decodes UTF-8; a broken sequence becomes a question mark. With `richText`, `<color=#rrggbb>`, `<color=#rrggbbaa>` or
/// `<color=red>` colours the letters up to its `</color>`. Anything else in angle brackets is shown as it stands.
std::vector<Letter> ReadLetters(std::string_view text, bool richText);
