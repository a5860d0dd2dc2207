#pragma once

#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/graphics/Bitmap.h"

struct _TTF_Font;

/// A character's picture: white, with its shape in the alpha.
struct GlyphPicture {
    Bitmap pixels;
    /// From the pen on the baseline to the picture's bottom left corner, in pixels.
    glm::ivec2 offset{};
};

/// A typeface. Measures are in ems and hold at every size, so that a text wraps alike in any window. Main thread only.
class Font {
public:
    /// Throws `std::runtime_error` when the file is no font.
    explicit Font(const std::string& file);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// From the top of a line to its baseline.
    float Ascent() const { return _ascent; }
    float LineHeight() const { return _lineHeight; }
    float Advance(char32_t code);
    /// `size` is the em in pixels. With an `outline`, in pixels too, gives the band around the character's edge.
    GlyphPicture Render(char32_t code, int size, int outline);

private:
    void SetSize(int size, int outline);
    char32_t OrSubstitute(char32_t code) const;

    _TTF_Font* _font = nullptr;
    int _size = 0;
    int _outline = 0;
    float _ascent = 0;
    float _lineHeight = 0;
    std::unordered_map<char32_t, float> _advances;
};
