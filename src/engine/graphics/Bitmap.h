#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// A colour as it is stored in a picture: four bytes.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

/// A block of pixels, from its bottom left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int Right() const { return x + width; }
    int Top() const { return y + height; }
    bool Contains(const PixelRect& other) const;
    /// The smallest block that holds both.
    PixelRect Joined(const PixelRect& other) const;
};

/// Pixels in memory, row by row from the bottom row: y points up here as everywhere else.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelRect Area() const { return {0, 0, _width, _height}; }
    bool IsEmpty() const { return _pixels.empty(); }

    /// Unchecked, like the other accessors: the position must lie inside the bitmap.
    Color32& At(int x, int y) { return _pixels[Index(x, y)]; }
    const Color32& At(int x, int y) const { return _pixels[Index(x, y)]; }
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    Bitmap Cropped(const PixelRect& block) const;
    void Paste(const Bitmap& source, int x, int y);
    /// Each new pixel is the average of the area that it covers, which is right for premultiplied colour.
    Bitmap Reduced(int width, int height) const;

    void Premultiply();
    void Unpremultiply();
    void SwapRedAndBlue();

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};
