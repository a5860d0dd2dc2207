#include "engine/graphics/Atlas.h"

#include "engine/graphics/AtlasFile.h"
#include "engine/graphics/Coverage.h"
#include "engine/graphics/PageStreamer.h"

namespace {

/// The same share of `to` as `block` is of `from`.
Rect Mapped(const PixelRect& block, const PixelRect& from, const Rect& to) {
    const auto point = [&](int x, int y) {
        return to.min + Vec2(x - from.x, y - from.y) / Vec2(from.width, from.height) * to.Size();
    };
    return {point(block.x, block.y), point(block.Right(), block.Top())};
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Load(const std::string& name) {
    const AtlasFile file = AtlasFile::Read(name);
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
        if (sprite.Name() == group) return std::shared_ptr<Sprite>(shared_from_this(), &sprite);
    }
    return {};
}

void Atlas::LoadPage(const AtlasFile& file, size_t index) {
    const PageSource& source = file.pages[index];
    const auto page = std::make_shared<Page>(source, weak_from_this());
    const auto texture = std::make_shared<Texture>(page);
    const float displayDensity = PageStreamer::DisplayDensity();
    Bitmap decoded = displayDensity > 0 ? source.Decode() : Bitmap();

    for (size_t i = 0; i < _sprites.size(); ++i) {
        const AtlasFile::Entry& entry = file.sprites[i];
        if (entry.page != index) continue;
        _sprites[i]._texture = texture;
        if (decoded.IsEmpty()) continue;
        for (const CoverageBlock& found : FindCoverage(decoded, entry.pixels)) {
            _sprites[i]._coverage.push_back({Mapped(found.block, entry.pixels, entry.trimmed), found.isSolid});
        }
    }
    if (decoded.IsEmpty()) return;
    page->Replace(PageLevels(source, std::move(decoded), displayDensity));
    PageStreamer::Follow(page);
}
