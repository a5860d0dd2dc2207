/*
 * Wraps one SDL_ttf font, for measuring in ems and for rendering single characters. Advance and
 * Render share the font handle and set the size and outline they need through SetSize, so neither
 * relies on what the other left. Characters that the font lacks are measured and drawn as a
 * question mark in both.
 */
#include "engine/graphics/text/Font.h"

#include <stdexcept>

#include <SDL_ttf.h>

#include "engine/graphics/Surface.h"

namespace {

/// Measures come in whole pixels, so they are taken at a size where that is fine enough.
constexpr int MEASURING_SIZE = 1000;

// Joins the inked span of each row: ink from x 3 to 6 gives a width of 4, and a row without ink a
// width of 0.
PixelRect InkedArea(const Bitmap& picture) {
    PixelRect area;
    for (int y = 0; y < picture.Height(); ++y) {
        int first = 0, last = picture.Width() - 1;
        while (first <= last && picture.At(first, y).a == 0) ++first;
        while (first <= last && picture.At(last, y).a == 0) --last;
        area = area.Joined({first, y, last - first + 1, 1});
    }
    return area;
}

}  // namespace

Font::Font(const std::string& file) : _size(MEASURING_SIZE) {
    if (TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
    _font = TTF_OpenFont(file.c_str(), MEASURING_SIZE);
    if (!_font) {
        // The destructor does not run after a throw here, so the library is released by hand.
        TTF_Quit();
        throw std::runtime_error("cannot open the font " + file);
    }
    TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    _ascent = static_cast<float>(TTF_FontAscent(_font)) / MEASURING_SIZE;
    _lineHeight = static_cast<float>(TTF_FontHeight(_font)) / MEASURING_SIZE;
}

Font::~Font() {
    TTF_CloseFont(_font);
    TTF_Quit();
}

// Measured once per character, then kept: 520 pixels at the measuring size become 0.52 em.
float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) {
        SetSize(MEASURING_SIZE, 0);
        int advance = 0;
        TTF_GlyphMetrics32(_font, OrSubstitute(code), nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

GlyphPicture Font::Render(char32_t code, int size, int outline) {
    code = OrSubstitute(code);
    SetSize(size, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(_font, code, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = TTF_FontAscent(_font);
    SetSize(size, outline);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(_font, code, {255, 255, 255, 255});
    if (!rendered) return {};

    // The cell is as high as a line, and grows to hold the outline and whatever juts out to the left or above.
    const Bitmap cell = Surface(rendered).ToBitmap();
    // The pen within the cell, counted from its bottom left. With outline 2, left -3, cell height
    // 40, ascent 30 and top 28 it is (5, 8).
    const glm::ivec2 pen{outline + std::max(-left, 0), cell.Height() - outline - std::max(ascent, top)};
    const PixelRect ink = InkedArea(cell);
    if (ink.IsEmpty()) return {};
    return {cell.Cropped(ink), glm::ivec2(ink.x, ink.y) - pen};
}

void Font::SetSize(int size, int outline) {
    if (outline != _outline) TTF_SetFontOutline(_font, _outline = outline);
    if (size != _size) TTF_SetFontSize(_font, _size = size);
}

char32_t Font::OrSubstitute(char32_t code) const {
    return TTF_GlyphIsProvided32(_font, code) ? code : U'?';
}
