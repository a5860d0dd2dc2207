#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A rectangle of pixels, y down.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelBox&) const = default;
};

/// Premultiplied pixels as Cairo draws them, 0xAARRGGBB, in rows from the top.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// The smallest box that holds every pixel that is not clear.
    PixelBox Ink() const;
    /// `box` with `margin` more pixels all round, as far as the bitmap reaches.
    PixelBox Around(const PixelBox& box, int margin) const;
    bool IsOpaque(const PixelBox& box) const;
    Bitmap Cropped(const PixelBox& box) const;
    /// Copies `picture` to (x, y) and repeats its edge pixels `padding` times all round it.
    void Paste(const Bitmap& picture, int x, int y, int padding);
    /// The colours stay premultiplied.
    std::string ToPng(bool withAlpha) const;
};
