/*
 * Packs glyphs in rows on a square texture and remembers where each one went. Get looks a glyph up
 * or has Render draw it, Reserve finds the place, and StartTexture takes over when there is no
 * height left for a row. Glyphs hold plain pointers to their texture, so a full one stays in the
 * retired list until BeginFrame.
 */
#include "engine/graphics/text/GlyphCache.h"

#include <algorithm>

#include "engine/graphics/text/Font.h"

namespace {

constexpr int FIRST_SIDE = 640;
constexpr int LARGEST_SIDE = 2560;
/// A texture that fills up within this many frames is too small for what is on screen.
constexpr int SHORT_LIFE = 3;
/// The clear rim around each glyph, which softens its edge when it is turned or scaled.
constexpr int RIM = 1;

}  // namespace

Glyph GlyphCache::Get(Font& font, char32_t code, int size, int outline) {
    const std::tuple key{&font, code, size, outline};
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
    const Glyph glyph = Render(font, code, size, outline);
    // Stored only after Render, which may clear the map when it starts a new texture.
    return _glyphs[key] = glyph;
}

void GlyphCache::BeginFrame() {
    _retired.clear();
    _textureAgeInFrames = std::min(_textureAgeInFrames + 1, SHORT_LIFE);
}

Glyph GlyphCache::Render(Font& font, char32_t code, int size, int outline) {
    const GlyphPicture picture = font.Render(code, size, outline);
    if (picture.pixels.IsEmpty()) return {};
    const PixelRect place = Reserve(picture.pixels.Width() + 2 * RIM, picture.pixels.Height() + 2 * RIM);
    _texture->Edit(place).Paste(picture.pixels, place.x + RIM, place.y + RIM);
    _texture->Apply();

    const Vec2 extent(place.width, place.height);
    return {_texture.get(), Rect::FromCorner(picture.offset - RIM, extent),
            Rect::FromCorner(Vec2(place.x, place.y) / _texture->Size(), extent / _texture->Size())};
}

PixelRect GlyphCache::Reserve(int width, int height) {
    // On a side of 640, a row filled to 600 has no room for 50 more, so a new row starts where
    // this one ends.
    if (_texture && _row.width + width > _texture->Width()) _row = {0, _row.Top(), 0, 0};
    if (!_texture || _row.y + height > _texture->Height()) StartTexture();
    const PixelRect place{_row.width, _row.y, width, height};
    _row = _row.Joined(place);
    return place;
}

void GlyphCache::StartTexture() {
    int side = FIRST_SIDE;
    if (_texture) {
        // 640 grows to 1280 and then 2560 when textures fill up quickly; otherwise the side stays.
        side = _textureAgeInFrames < SHORT_LIFE ? std::min(2 * _texture->Width(), LARGEST_SIDE) : _texture->Width();
        _retired.push_back(_texture);
    }
    _texture = Texture::CreateDrawnWhereWritten(side, side);
    _glyphs.clear();
    _row = {};
    _textureAgeInFrames = 0;
}
