/*
 * Builds an atlas from its baked description: first all the sprites, then a texture for each page.
 * Pages and coverage refer to sprites by their index in the file, so `_sprites` is complete before
 * the first `LoadPage`. A page is held back for later decoding, decoded at once, or left undecoded
 * when there is no display density. Decoding goes together with `Measurer`, which searches the
 * pixels first and stores the result in a separate step.
 */
#include "engine/graphics/Atlas.h"

#include "engine/graphics/AtlasFile.h"
#include "engine/graphics/Coverage.h"
#include "engine/graphics/DeferredPictures.h"
#include "engine/graphics/PageStreamer.h"

namespace {

/// The same share of `to` as `block` is of `from`.
Rect Mapped(const PixelRect& block, const PixelRect& from, const Rect& to) {
    // With `from` 40 wide at x 0 and `to` reaching from 0 to 1, an x of 10 gives 0.25.
    const auto point = [&](int x, int y) {
        return to.min + Vec2(x - from.x, y - from.y) / Vec2(from.width, from.height) * to.Size();
    };
    return {point(block.x, block.y), point(block.Right(), block.Top())};
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Load(const std::string& name) {
    const AtlasFile file = AtlasFile::Read(name);
    // The shared pointer has to exist before `LoadPage`, which hands out `weak_from_this`.
    const auto atlas = std::make_shared<Atlas>();
    for (const AtlasFile::Entry& entry : file.sprites) {
        Sprite& sprite = atlas->_sprites.emplace_back();
        sprite._name = entry.name;
        sprite._bounds = entry.bounds;
        sprite._trimmed = entry.trimmed;
        sprite._uv = Mapped(entry.pixels, file.pages[entry.page].area, {{0, 0}, {1, 1}});
        sprite._pivotInDrawing = entry.pivotInDrawing;
        sprite._border = entry.border;
    }
    for (size_t page = 0; page < file.pages.size(); ++page) atlas->LoadPage(file, page);
    return atlas;
}

Asset<Sprite> Atlas::Find(std::string_view group) {
    for (Sprite& sprite : _sprites) {
        // Points at the sprite but counts references on the atlas. The pointer stays good only as
        // long as `_sprites` does not grow.
        if (sprite.Name() == group) return std::shared_ptr<Sprite>(shared_from_this(), &sprite);
    }
    return {};
}

void Atlas::LoadPage(const AtlasFile& file, size_t index) {
    const PageSource& source = file.pages[index];
    const float displayDensity = PageStreamer::DisplayDensity();
    DeferredPictures* deferred = displayDensity > 0 ? DeferredPictures::ForLoadingFields() : nullptr;
    const auto page = deferred ? Page::HeldBack(source, weak_from_this(), Measurer(file, index))
                               : std::make_shared<Page>(source, weak_from_this());
    const auto texture = std::make_shared<Texture>(page);
    for (size_t i = 0; i < _sprites.size(); ++i) {
        if (file.sprites[i].page == index) _sprites[i]._texture = texture;
    }
    if (deferred) {
        deferred->Hold(page);
    } else if (displayDensity > 0) {
        Bitmap decoded = source.Decode();
        // Has to come before the bitmap is moved into `PageLevels`. The second pair of parentheses
        // stores the coverage at once, as this thread still holds the atlas.
        Measurer(file, index)(decoded)();
        page->Replace(PageLevels(source, std::move(decoded), displayDensity));
    } else {
        return;
    }
    PageStreamer::Follow(page);
}

Page::Measure Atlas::Measurer(const AtlasFile& file, size_t index) {
    // Copies of the entries, because the returned function may run after `file` is gone.
    std::vector<std::pair<size_t, AtlasFile::Entry>> entries;
    for (size_t i = 0; i < file.sprites.size(); ++i) {
        if (file.sprites[i].page == index) entries.emplace_back(i, file.sprites[i]);
    }
    // Measured on the thread that decodes, and taken in on the one that draws, which by then may not hold the atlas.
    return [atlas = weak_from_this(), entries = std::move(entries)](const Bitmap& decoded) -> std::function<void()> {
        std::vector<std::pair<size_t, std::vector<SpritePart>>> found;
        for (const auto& [i, entry] : entries) {
            std::vector<SpritePart>& parts = found.emplace_back(i, std::vector<SpritePart>()).second;
            for (const CoverageBlock& block : FindCoverage(decoded, entry.pixels)) {
                // Carries a block's place within the sprite's pixels over to the trimmed rectangle
                // around the pivot.
                parts.push_back({Mapped(block.block, entry.pixels, entry.trimmed), block.isSolid});
            }
        }
        return [atlas, found = std::move(found)]() mutable {
            const auto held = atlas.lock();
            if (!held) return;
            // The lists are moved out, so this step can deliver its result only once.
            for (auto& [i, parts] : found) held->_sprites[i]._coverage = std::move(parts);
        };
    };
}
