#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/graphics/text/Markup.h"

class Font;

/// The room that a text has and how it may use it, in units.
struct TextFrame {
    /// A side of 0 sets no limit.
    glm::vec2 size{};
    /// Where the text sits in the free room: (0, 0) is bottom left and (1, 1) top right.
    glm::vec2 anchor{};
    float fontSize = 0;
    /// The text shrinks to fit, but no further than this.
    float minFontSize = 0;
    float lineSpacing = 1;
    bool wrap = true;

    bool operator==(const TextFrame&) const = default;
};

struct PlacedLetter {
    Letter letter;
    /// The start of its baseline, from the bottom left of the frame.
    glm::vec2 pen;
};

/// Letters set in lines. Lines break at spaces, in Korean too; only a word that is wider than the frame is split.
struct TextLayout {
    /// Without the spaces.
    std::vector<PlacedLetter> letters;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    /// The block of lines, from the bottom left of the frame.
    glm::vec2 origin{}, size{};
    /// It stays within the frame without a split word.
    bool fits = true;

    static TextLayout Make(std::span<const Letter> letters, Font& font, const TextFrame& frame);
};
