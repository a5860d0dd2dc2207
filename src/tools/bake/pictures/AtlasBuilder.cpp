/*
 * Cuts the sprites out of a drawing, lays them on pages, and writes the pages as PNG files with a
 * YAML index. The constructor does all the layout, and Build only turns the result into files. A
 * sprite's position in the drawing's list is its key throughout: the cutouts, the placements and
 * the packed boxes all use the same index.
 */
#include "tools/bake/pictures/AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

namespace {

/// Pixels of repeated edge around a sprite, so that filtering never reaches a neighbour, even at a quarter size.
constexpr int PADDING = 4;
/// A smaller opaque picture stays with the others: a draw call of its own would cost more than blending it.
constexpr int OWN_PAGE_SIDE = 256;

// The shorter side decides: an opaque picture of 300 x 256 gets its own page, while one of 1000 x
// 200 is packed with the others.
bool NeedsOwnPage(const Cutout& sprite) {
    return sprite.options.isReadable ||
           (sprite.isOpaque && std::min(sprite.bitmap.width, sprite.bitmap.height) >= OWN_PAGE_SIDE);
}

int PaddingOf(const Cutout& sprite) {
    // A sprite alone on its page has no neighbour to bleed in. PaddedBox and AddPage must both use
    // this number, or sprites would land off their boxes.
    return NeedsOwnPage(sprite) ? 0 : PADDING;
}

template <size_t COUNT>
std::string List(std::array<double, COUNT> numbers) {
    // Keeps three decimals, so 1.23456 becomes 1.235. A value such as -0.0001 rounds to -0, which
    // would otherwise be printed with its sign.
    for (double& number : numbers) number = std::round(number * 1000) / 1000 + 0.0;  // Adding 0 turns -0 into 0.
    return fmt::format("[{}]", fmt::join(numbers, ", "));
}

std::string List(const Area& area) {
    return List(std::array{area.x, area.y, area.width, area.height});
}

}  // namespace

AtlasBuilder::AtlasBuilder(std::string stem, const Drawing& drawing)
    : _stem(std::move(stem)), _placements(drawing.Sprites().size()) {
    for (const SpriteOptions& options : drawing.Sprites()) _sprites.emplace_back(drawing, options);

    std::map<size_t, PixelBox> shared;
    for (size_t i = 0; i < _sprites.size(); ++i) {
        const Cutout& sprite = _sprites[i];
        const PixelBox box = PaddedBox(i);
        if (NeedsOwnPage(sprite)) {
            // Code rubs holes into readable pictures, so they are never called opaque.
            const bool isReadable = sprite.options.isReadable;
            // The page is exactly as large as the sprite and holds a single box at its corner.
            // These pages are added during the loop, so they get lower numbers than the packed
            // ones.
            AddPage({box.width, box.height, {{i, box}}}, !isReadable, isReadable);
        } else {
            shared[i] = box;
        }
    }
    for (const PackedPage& page : Pack(shared)) AddPage(page, false, false);
}

Product AtlasBuilder::Build() const {
    Product product{{{_stem + ".atlas.yaml", Index()}}, Summary()};
    for (size_t i = 0; i < _pages.size(); ++i) {
        // Page files follow the order of the page list, so the number in a file's name is also the
        // page number that sprites refer to in the index.
        product.files.push_back({PagePath(i), _pages[i].bitmap.ToPng(!_pages[i].isOpaque)});
    }
    return product;
}

PixelBox AtlasBuilder::PaddedBox(size_t sprite) const {
    const int padding = PaddingOf(_sprites[sprite]);
    // Padding counts on both sides: a packed sprite of 100 x 50 asks for 108 x 58.
    return {0, 0, _sprites[sprite].bitmap.width + 2 * padding, _sprites[sprite].bitmap.height + 2 * padding};
}

void AtlasBuilder::AddPage(const PackedPage& packed, bool isOpaque, bool isReadable) {
    Page page{Bitmap(packed.width, packed.height), isOpaque, isReadable};
    for (const auto& [sprite, box] : packed.boxes) {
        const Bitmap& bitmap = _sprites[sprite].bitmap;
        const int padding = PaddingOf(_sprites[sprite]);
        page.bitmap.Paste(bitmap, box.x + padding, box.y + padding, padding);
        // Records the sprite's own pixels without the padding. The page number is read before the
        // page is appended below, so it is the index the page is about to get.
        _placements[sprite] = {_pages.size(), {box.x + padding, box.y + padding, bitmap.width, bitmap.height}};
    }
    _pages.push_back(std::move(page));
}

std::string AtlasBuilder::PagePath(size_t page) const {
    return fmt::format("{}.{}.png", _stem, page);
}

std::string AtlasBuilder::Index() const {
    std::string text = "pages:\n";
    for (size_t i = 0; i < _pages.size(); ++i) {
        const Page& page = _pages[i];
        // Doubled braces print as single ones. Only the file name is written, without its folder,
        // since the pages are put beside the index.
        text += fmt::format("  - {{file: \"{}\", size: [{}, {}], opaque: {}, readable: {}}}\n",
                            std::filesystem::path(PagePath(i)).filename().string(), page.bitmap.width,
                            page.bitmap.height, page.isOpaque, page.isReadable);
    }
    text += "sprites:\n";
    for (size_t i = 0; i < _sprites.size(); ++i) {
        const Cutout& sprite = _sprites[i];
        const auto& [page, pixels] = _placements[i];
        // The border key is left out entirely when the sprite has none.
        text += fmt::format("  \"{}\": {{page: {}, pixels: [{}, {}, {}, {}], bounds: {}, frame: {}, pivot: {}{}}}\n",
                            sprite.options.id, page, pixels.x, pixels.y, pixels.width, pixels.height,
                            List(sprite.bounds), List(sprite.frame), List(sprite.Pivot()),
                            sprite.options.border ? ", border: " + List(*sprite.options.border) : "");
    }
    return text;
}

std::string AtlasBuilder::Summary() const {
    std::string text;
    for (const Cutout& sprite : _sprites) {
        // Sizes come from the frame, in the drawing's units, and are rounded to whole numbers for
        // display only; the pages below are listed in pixels.
        text += fmt::format("{:>6.0f} x {:<4.0f} units   {}#{}{}\n", sprite.frame.width, sprite.frame.height, _stem,
                            sprite.options.id, sprite.isOpaque ? " (opaque)" : "");
    }
    for (size_t i = 0; i < _pages.size(); ++i) {
        text += fmt::format("{:>6} x {:<4} pixels  {}\n", _pages[i].bitmap.width, _pages[i].bitmap.height, PagePath(i));
    }
    return text;
}
