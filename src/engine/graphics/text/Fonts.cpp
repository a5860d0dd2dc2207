/*
 * Opens each weight on its first request and returns the same object from then on.
 */
#include "engine/graphics/text/Fonts.h"

#include "engine/core/Content.h"

Font& Fonts::Get(bool isBold) {
    std::optional<Font>& font = isBold ? _bold : _regular;
    if (!font) font.emplace(Content::FullPath(isBold ? "fonts/NanumSquareRoundB.ttf" : "fonts/NanumSquareRoundR.ttf"));
    return *font;
}
