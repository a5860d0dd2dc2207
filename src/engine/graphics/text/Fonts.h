#pragma once

#include <optional>

#include "engine/graphics/text/Font.h"
#include "engine/graphics/text/GlyphCache.h"

/// The game's typeface in its two weights, each opened when it is first needed.
class Fonts {
public:
    Font& Get(bool isBold);

    GlyphCache glyphs;

private:
    std::optional<Font> _regular;
    std::optional<Font> _bold;
};
