#include "engine/graphics/Text.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/Batcher.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/text/Fonts.h"
#include "engine/ui/RectTransform.h"

namespace {

/// How far a letter may jut out of its line, in ems.
constexpr float OVERHANG = 0.25f;
constexpr float SAME_SCALE = 1e-4f;

Vec2 AnchorOf(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

bool IsClose(float a, float b) {
    return std::abs(a - b) <= SAME_SCALE * b;
}

/// How the rendered letters are laid on the screen.
struct Raster {
    /// `isSteady` is false while the text grows or shrinks. It is then rendered at the size at which it shows
    /// unscaled, `unscaled` pixels to the unit, and its letters are scaled: a scale tween renders nothing new, and
    /// the size at which it usually ends is ready when it does.
    Raster(float fontSize, const Affine& toPixels, float scale, float unscaled, bool isSteady) {
        size = static_cast<int>(Clamp(std::round(fontSize * (isSteady ? scale : unscaled)), 1, GlyphCache::MAX_SIZE));
        isOnGrid =
            isSteady && size < GlyphCache::MAX_SIZE && IsClose(toPixels.x.x, scale) && IsClose(toPixels.y.y, scale);
        unitsPerTexel = isOnGrid ? 1 / scale : fontSize / size;
    }

    /// The em in texels.
    int size;
    /// Texels fall exactly on pixels, which is what makes text sharp.
    bool isOnGrid;
    float unitsPerTexel;
};

}  // namespace

Rect Text::Box() const {
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    return rect && !rect->LocalRect().IsEmpty() ? rect->LocalRect() : Rect::FromCenter({0, 0}, size);
}

const TextLayout& Text::Layout() const {
    const TextFrame frame{
        Box().Size(), AnchorOf(alignment), fontSize, shrinkToFit ? minFontSize : fontSize, lineSpacing, wrap};
    const Setting setting{frame, bold, richText};
    if (setting != _laidOutSetting || text != _laidOutText) {
        _layout = TextLayout::Make(ReadLetters(text, richText), Graphics::GetFonts().Get(bold), frame);
        _laidOutSetting = setting;
        _laidOutText = text;
    }
    return _layout;
}

Rect Text::LocalBounds() const {
    if (text.empty()) return {};
    const TextLayout& layout = Layout();
    return Rect::FromCorner(Box().min + layout.origin, layout.size)
        .Expanded(Vec2(outlineWidth + OVERHANG * layout.fontSize));
}

void Text::Draw(Batcher& batcher) {
    const TextLayout& layout = Layout();
    const Affine& toPixels = batcher.LocalToPixels();
    const float scale = glm::length(toPixels.y);
    const float worldScale = glm::length(object->LocalToWorld().y);
    const float unscaled = worldScale > 0 ? scale / worldScale : scale;
    // A text that first shows scaled, as one that pops in, is about to change size.
    const float scaleBefore = std::exchange(_drawnScale, scale);
    const bool isSteady = scaleBefore == 0 ? IsClose(unscaled, scale) : IsClose(scaleBefore, scale);
    const Raster raster(layout.fontSize, toPixels, scale, unscaled, isSteady);

    // The corner and the pens are rounded apart, so that the letters of a moving text keep their distances.
    Vec2 corner = Box().min;
    if (raster.isOnGrid) corner = toPixels.Inverse().Point(glm::round(toPixels.Point(corner)));
    Fonts& fonts = Graphics::GetFonts();
    const auto draw = [&](const PlacedLetter& placed, int outline, Color ink) {
        const Glyph glyph = fonts.glyphs.Get(fonts.Get(bold), placed.letter.code, raster.size, outline);
        if (!glyph.texture) return;
        const Vec2 pen = corner + (raster.isOnGrid ? glm::round(placed.pen * scale) / scale : placed.pen);
        const Rect box{pen + glyph.box.min * raster.unitsPerTexel, pen + glyph.box.max * raster.unitsPerTexel};
        batcher.AddQuad(glyph.texture, box, glyph.uv, ink);
    };

    if (outlineWidth > 0) {
        const auto outline =
            static_cast<int>(Clamp(std::round(outlineWidth / raster.unitsPerTexel), 1, GlyphCache::MAX_OUTLINE));
        for (const PlacedLetter& placed : layout.letters) {
            const bool isOwnTone = markupOutlineShade > 0 && placed.letter.color;
            const Color shade{markupOutlineShade, markupOutlineShade, markupOutlineShade};
            draw(placed, outline, isOwnTone ? ToColor(*placed.letter.color) * shade : outlineColor);
        }
    }
    for (const PlacedLetter& placed : layout.letters) {
        draw(placed, 0, placed.letter.color ? ToColor(*placed.letter.color) : color.WithAlpha(1));
    }
}
