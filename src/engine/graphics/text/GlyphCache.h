#pragma once

#include <map>
#include <tuple>

#include "engine/core/Rect.h"
#include "engine/graphics/Texture.h"

class Font;

struct Glyph {
    /// Null when the character shows nothing.
    const Texture* texture = nullptr;
    /// In pixels, from the pen on the baseline.
    Rect box;
    Rect uv;
};

/// Keeps rendered characters on one texture, so that all text can share a draw call. When that is full it starts
/// afresh.
class GlyphCache {
public:
    /// Larger letters are magnified, so that every one fits on the texture.
    static constexpr int MAX_SIZE = 256;
    static constexpr int MAX_OUTLINE = 48;

    /// See `Font::Render`. The glyph is good until the next frame begins.
    Glyph Get(Font& font, char32_t code, int size, int outline);
    void BeginFrame();

private:
    Glyph Render(Font& font, char32_t code, int size, int outline);
    PixelRect Reserve(int width, int height);
    void StartTexture();

    std::map<std::tuple<const Font*, char32_t, int, int>, Glyph> _glyphs;
    Asset<Texture> _texture;
    /// Full textures that this frame may still draw from.
    std::vector<Asset<Texture>> _retired;
    /// What is taken of the row that is being filled.
    PixelRect _row;
    int _textureAgeInFrames = 0;
};
