/*
 * Measures, cuts, pads and encodes pictures held as rows of 32-bit pixels. Ink and IsOpaque look
 * only at the alpha byte, while Cropped and Paste copy whole pixels. At does not check its
 * coordinates, so the boxes and positions passed in must lie inside the bitmap. ToPng hands the
 * rows to libpng just as they lie in memory.
 */
#include "tools/bake/pictures/Bitmap.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include <png.h>

namespace {

/// Higher levels take several times as long for files a tenth smaller.
constexpr int COMPRESSION_LEVEL = 3;

uint32_t Alpha(uint32_t pixel) {
    return pixel >> 24;
}

void AppendToString(png_structp png, png_bytep data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

}  // namespace

PixelBox Bitmap::Ink() const {
    // The box starts inside out, so a bitmap without ink leaves `right` at 0 and gives the empty
    // box. `right` and `bottom` are exclusive: a lone pixel at (3, 5) gives {3, 5, 1, 1}.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (Alpha(At(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right > left ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

PixelBox Bitmap::Around(const PixelBox& box, int margin) const {
    const int left = std::max(box.x - margin, 0), right = std::min(box.x + box.width + margin, width);
    const int top = std::max(box.y - margin, 0), bottom = std::min(box.y + box.height + margin, height);
    return {left, top, right - left, bottom - top};
}

bool Bitmap::IsOpaque(const PixelBox& box) const {
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            if (Alpha(At(x, y)) != 0xff) return false;
        }
    }
    // An empty box runs through no pixel above, and must not pass for opaque.
    return !box.IsEmpty();
}

Bitmap Bitmap::Cropped(const PixelBox& box) const {
    Bitmap part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) part.At(x, y) = At(box.x + x, box.y + y);
    }
    return part;
}

void Bitmap::Paste(const Bitmap& picture, int x, int y, int padding) {
    // Rows and columns outside the picture are clamped to its nearest edge pixel, corners
    // included. The picture needs at least one pixel, and the target needs `padding` pixels of
    // room on each side of it.
    for (int row = -padding; row < picture.height + padding; ++row) {
        for (int column = -padding; column < picture.width + padding; ++column) {
            At(x + column, y + row) =
                picture.At(std::clamp(column, 0, picture.width - 1), std::clamp(row, 0, picture.height - 1));
        }
    }
}

std::string Bitmap::ToPng(bool withAlpha) const {
    static_assert(std::endian::native == std::endian::little, "the pixels are read as the bytes B, G, R, A");
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports a failure by jumping back to this point, where both structs are freed before
    // the exception leaves.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode a PNG file");
    }
    png_set_write_fn(png, &bytes, AppendToString, [](png_structp) {});
    png_set_compression_level(png, COMPRESSION_LEVEL);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);  // The quickest to decode.
    png_set_IHDR(png, info, width, height, 8, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The bytes lie in memory as B, G, R, A, but PNG wants red first. Without alpha, the filler
    // setting makes libpng drop every fourth byte, so the same rows serve both formats.
    png_set_bgr(png);
    if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < height; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels[size_t(y) * width]));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}
