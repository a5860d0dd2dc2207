/*
 * Breaks letters into lines, places them and shrinks the font until the block fits. Make calls
 * SetAtSize for each font size it tries, which calls TakeLine until no letters are left. Lines are
 * measured in ems but pens and sizes in units, so widths are multiplied by the font size on the
 * way.
 */
#include "engine/graphics/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/text/Font.h"

namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
/// So that a frame made exactly as large as its text holds it.
constexpr float SLACK = 0.01f;

/// Widths are in ems.
struct Line {
    std::span<const Letter> letters;
    float width = 0;
    bool splitsWord = false;
};

/// Takes as much as fits into `room` off the front of `rest`, and the space or line feed after it.
Line TakeLine(std::span<const Letter>& rest, Font& font, float room) {
    Line line, atLastSpace;
    float pen = 0;
    size_t next = 0, afterLastSpace = 0;
    for (; next < rest.size() && rest[next].code != U'\n'; ++next) {
        pen += font.Advance(rest[next].code);
        if (rest[next].code == U' ') {
            atLastSpace = line;
            afterLastSpace = next + 1;
        } else if (pen <= room || line.letters.empty()) {
            line = {rest.first(next + 1), pen};
        } else {
            line.splitsWord = atLastSpace.letters.empty();
            rest = rest.subspan(line.splitsWord ? next : afterLastSpace);
            return line.splitsWord ? line : atLastSpace;
        }
    }
    rest = rest.subspan(std::min(next + 1, rest.size()));
    return line;
}

float Limit(float side) {
    return side > 0 ? side + SLACK : UNLIMITED;
}

TextLayout SetAtSize(std::span<const Letter> rest, Font& font, const TextFrame& frame, float fontSize) {
    TextLayout layout{.fontSize = fontSize};
    const float lineStep = font.LineHeight() * frame.lineSpacing * fontSize;
    for (; !rest.empty(); ++layout.lineCount) {
        const Line line = TakeLine(rest, font, frame.wrap ? Limit(frame.size.x) / fontSize : UNLIMITED);
        const float top = lineStep * static_cast<float>(layout.lineCount);
        glm::vec2 pen{(frame.size.x - line.width * fontSize) * frame.anchor.x, -top - font.Ascent() * fontSize};
        for (const Letter& letter : line.letters) {
            if (letter.code != U' ') layout.letters.push_back({letter, pen});
            pen.x += font.Advance(letter.code) * fontSize;
        }
        // Line spacing counts between lines only: two lines of height 12 and step 18 make 30.
        layout.size = {std::max(layout.size.x, line.width * fontSize), top + font.LineHeight() * fontSize};
        layout.fits &= !line.splitsWord;
    }
    layout.fits &= layout.size.x <= Limit(frame.size.x) && layout.size.y <= Limit(frame.size.y);
    layout.origin = (frame.size - layout.size) * frame.anchor;
    // Pens were counted down from the top of the block, whose height is known only now.
    for (PlacedLetter& placed : layout.letters) placed.pen.y += layout.origin.y + layout.size.y;
    return layout;
}

}  // namespace

// From 20.5 with a minimum of 18 it tries 20.5, 19.5, 18.5 and 18, as long as nothing fits. The
// last try is returned even if it does not fit.
TextLayout TextLayout::Make(std::span<const Letter> letters, Font& font, const TextFrame& frame) {
    const float smallest = std::max(frame.minFontSize, 1.f);
    TextLayout layout = SetAtSize(letters, font, frame, std::max(frame.fontSize, 1.f));
    while (!layout.fits && layout.fontSize > smallest) {
        layout = SetAtSize(letters, font, frame, std::max(layout.fontSize - 1, smallest));
    }
    return layout;
}
