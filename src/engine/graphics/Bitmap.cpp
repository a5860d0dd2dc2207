#include "engine/graphics/Bitmap.h"

#include <algorithm>

namespace {

constexpr uint32_t WEIGHT_BITS = 12;
constexpr uint32_t FULL_WEIGHT = 1 << WEIGHT_BITS;
constexpr int CHANNELS = 4;

/// The source pixels under one reduced pixel. The weights add up exactly, so that opaque stays opaque.
struct Footprint {
    int first;
    std::vector<uint32_t> weights;
};

std::vector<Footprint> Footprints(int from, int to) {
    std::vector<Footprint> footprints;
    for (int64_t i = 0; i < to; ++i) {
        // In units of 1/to source pixels, the footprint runs from `start` for `from` units.
        const int64_t start = i * from;
        Footprint footprint{static_cast<int>(start / to)};
        uint32_t given = 0;
        for (int64_t pixel = footprint.first; given < FULL_WEIGHT; ++pixel) {
            const int64_t covered = std::min<int64_t>((pixel + 1) * to - start, from);
            const auto soFar = static_cast<uint32_t>(covered * FULL_WEIGHT / from);
            footprint.weights.push_back(soFar - given);
            given = soFar;
        }
        footprints.push_back(std::move(footprint));
    }
    return footprints;
}

Color32 Average(const std::vector<uint32_t>& row, const Footprint& footprint) {
    constexpr uint32_t SHIFT = 2 * WEIGHT_BITS;
    uint32_t sum[CHANNELS] = {};
    const uint32_t* value = &row[static_cast<size_t>(footprint.first) * CHANNELS];
    for (const uint32_t weight : footprint.weights) {
        for (uint32_t& channel : sum) channel += weight * *value++;
    }
    const auto rounded = [](uint32_t total) { return static_cast<uint8_t>((total + (1u << (SHIFT - 1))) >> SHIFT); };
    return {rounded(sum[0]), rounded(sum[1]), rounded(sum[2]), rounded(sum[3])};
}

}  // namespace

bool PixelRect::Contains(const PixelRect& other) const {
    return other.width >= 0 && other.height >= 0 && other.x >= x && other.y >= y && other.width <= Right() - other.x &&
           other.height <= Top() - other.y;
}

PixelRect PixelRect::Joined(const PixelRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(Right(), other.Right()) - left, std::max(Top(), other.Top()) - bottom};
}

Bitmap::Bitmap(int width, int height, Color32 fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Cropped(const PixelRect& block) const {
    Bitmap part(block.width, block.height);
    if (part.IsEmpty()) return part;
    for (int y = 0; y < block.height; ++y) std::copy_n(&At(block.x, block.y + y), block.width, &part.At(0, y));
    return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    if (source.IsEmpty()) return;
    for (int row = 0; row < source._height; ++row) std::copy_n(&source.At(0, row), source._width, &At(x, y + row));
}

Bitmap Bitmap::Reduced(int width, int height) const {
    Bitmap reduced(width, height);
    const std::vector<Footprint> columns = Footprints(_width, width);
    const std::vector<Footprint> rows = Footprints(_height, height);
    std::vector<uint32_t> blended(static_cast<size_t>(_width) * CHANNELS);
    for (int y = 0; y < height; ++y) {
        std::fill(blended.begin(), blended.end(), 0);
        int sourceRow = rows[y].first;
        for (const uint32_t weight : rows[y].weights) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(&At(0, sourceRow++));
            for (uint32_t& total : blended) total += weight * *bytes++;
        }
        for (int x = 0; x < width; ++x) reduced.At(x, y) = Average(blended, columns[x]);
    }
    return reduced;
}

void Bitmap::Premultiply() {
    for (Color32& pixel : _pixels) {
        const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::Unpremultiply() {
    for (Color32& pixel : _pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto scaled = [&](uint8_t channel) {
            return static_cast<uint8_t>(std::min((channel * 255 + pixel.a / 2) / pixel.a, 255));
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::SwapRedAndBlue() {
    for (Color32& pixel : _pixels) pixel = {pixel.b, pixel.g, pixel.r, pixel.a};
}
