/*
 * Stores, copies, shrinks and converts pictures. `Reduced` builds one `Footprints` for each side,
 * blends the source rows under a new row into a buffer, then blends that buffer across its
 * columns, all in whole numbers. Colours should be premultiplied before that step, so that
 * transparent pixels do not tint the average, and can be converted back afterwards. `Cropped` and
 * `Paste` copy whole rows without clipping, so their blocks must lie inside the bitmaps.
 */
#include "engine/graphics/Bitmap.h"

#include <algorithm>

namespace {

// Two weights multiply in `Reduced`, so a full channel comes to 255 * 2^24, which with the
// rounding half still fits 32 bits. One more bit would overflow.
constexpr uint32_t WEIGHT_BITS = 12;
constexpr uint32_t FULL_WEIGHT = 1 << WEIGHT_BITS;
constexpr int CHANNELS = 4;

/// The source pixels under each reduced pixel along one side: `count[i]` weights from `start[i]`, for the pixels from
/// `first[i]`. The weights of a pixel add up exactly, so that opaque stays opaque.
struct Footprints {
    // Both sides must be above 0. For 5 pixels reduced to 2, the first footprint covers 2, 4, then
    // 5 fifths, so the running totals are 1638, 3276 and 4096 and the weights 1638, 1638 and 820.
    // The second starts at pixel 2, which both share.
    Footprints(int from, int to) {
        for (int64_t i = 0; i < to; ++i) {
            // In units of 1/to source pixels, the footprint runs from `begin` for `from` units.
            const int64_t begin = i * from;
            first.push_back(static_cast<int>(begin / to));
            start.push_back(static_cast<int>(weights.size()));
            uint32_t given = 0;
            for (int64_t pixel = first.back(); given < FULL_WEIGHT; ++pixel) {
                const int64_t covered = std::min<int64_t>((pixel + 1) * to - begin, from);
                const auto soFar = static_cast<uint32_t>(covered * FULL_WEIGHT / from);
                // Taking differences of the running total keeps the rounding losses from adding
                // up: the last total is exactly `FULL_WEIGHT`, which also ends the loop.
                weights.push_back(soFar - given);
                given = soFar;
            }
            count.push_back(static_cast<int>(weights.size()) - start.back());
        }
    }

    std::vector<int> first, count, start;
    std::vector<uint32_t> weights;
};

}  // namespace

bool PixelRect::Contains(const PixelRect& other) const {
    // Sizes are compared with the room left, so a huge `other` cannot overflow its own right or
    // top edge. An empty block on the edge still counts as inside.
    return other.width >= 0 && other.height >= 0 && other.x >= x && other.y >= y && other.width <= Right() - other.x &&
           other.height <= Top() - other.y;
}

PixelRect PixelRect::Joined(const PixelRect& other) const {
    // An empty block must not stretch the result to its position, so joining can start from a
    // default one.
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
    // An empty bitmap has no first pixel whose address could be taken.
    if (part.IsEmpty()) return part;
    for (int y = 0; y < block.height; ++y) std::copy_n(&At(block.x, block.y + y), block.width, &part.At(0, y));
    return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    if (source.IsEmpty()) return;
    for (int row = 0; row < source._height; ++row) std::copy_n(&source.At(0, row), source._width, &At(x, y + row));
}

Bitmap Bitmap::Reduced(int width, int height) const {
    constexpr uint32_t SHIFT = 2 * WEIGHT_BITS;
    const auto rounded = [](uint32_t total) { return static_cast<uint8_t>((total + (1u << (SHIFT - 1))) >> SHIFT); };
    Bitmap reduced(width, height);
    const Footprints columns(_width, width), rows(_height, height);
    const size_t values = static_cast<size_t>(_width) * CHANNELS;
    std::vector<uint32_t> blended(values);
    for (int y = 0; y < height; ++y) {
        const uint32_t* weights = &rows.weights[rows.start[y]];
        const auto* row = reinterpret_cast<const uint8_t*>(&At(0, rows.first[y]));
        // The first two rows in one pass: most reductions take two or three.
        const int count = rows.count[y];
        // With a single row, `next` repeats it at weight 0, which keeps the read inside the bitmap
        // on the last row.
        const uint8_t* next = count > 1 ? row + values : row;
        const uint32_t nextWeight = count > 1 ? weights[1] : 0;
        for (size_t i = 0; i < values; ++i) blended[i] = weights[0] * row[i] + nextWeight * next[i];
        for (int more = 2; more < count; ++more) {
            for (size_t i = 0; i < values; ++i) blended[i] += weights[more] * row[more * values + i];
        }
        Color32* out = &reduced.At(0, y);
        for (int x = 0; x < width; ++x) {
            const uint32_t* weight = &columns.weights[columns.start[x]];
            const uint32_t* value = &blended[static_cast<size_t>(columns.first[x]) * CHANNELS];
            // Four sums by name, which are quicker than a small array on processors without a vector multiply.
            uint32_t r = 0, g = 0, b = 0, a = 0;
            for (int i = 0; i < columns.count[x]; ++i, value += CHANNELS) {
                r += weight[i] * value[0];
                g += weight[i] * value[1];
                b += weight[i] * value[2];
                a += weight[i] * value[3];
            }
            out[x] = {rounded(r), rounded(g), rounded(b), rounded(a)};
        }
    }
    return reduced;
}

void Bitmap::Premultiply() {
    for (Color32& pixel : _pixels) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100.
        const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::Unpremultiply() {
    for (Color32& pixel : _pixels) {
        // Alpha 0 would divide by zero and has no colour to recover; alpha 255 would change
        // nothing.
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto scaled = [&](uint8_t channel) {
            // A channel above its alpha would pass 255 and wrap: 130 at alpha 128 gives 259, cut
            // to 255. Rounding is not undone: 100 at alpha 128 gives 199, not 200.
            return static_cast<uint8_t>(std::min((channel * 255 + pixel.a / 2) / pixel.a, 255));
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::SwapRedAndBlue() {
    for (Color32& pixel : _pixels) pixel = {pixel.b, pixel.g, pixel.r, pixel.a};
}
