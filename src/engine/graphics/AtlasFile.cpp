/*
 * Parses a baked atlas description into page sources and sprite entries, and splits sprite names.
 * Pages are read first, because each sprite is checked against its page and may lower that page's
 * density. The file measures y downwards from the top, and the readers here turn it upwards.
 */
#include "engine/graphics/AtlasFile.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/core/Content.h"
#include "engine/graphics/Pictures.h"

namespace {

/// A list of `count` whole numbers, none negative or larger than a page can be.
std::vector<int> ReadPixelCounts(const ContentNode& list, size_t count) {
    std::vector<int> values;
    for (const float value : list.Numbers(count, count)) {
        // Put as a negated condition so that NaN fails too. The check precedes the cast, which is
        // undefined for a float that an int cannot hold.
        if (!(value >= 0 && value <= Pictures::MAX_SIDE)) list.Fail("expected numbers of pixels");
        values.push_back(static_cast<int>(value));
    }
    return values;
}

PageSource ReadPage(const ContentNode& node, const std::string& folder) {
    node.AllowOnly({"file", "size", "opaque", "readable"});
    const std::vector<int> size = ReadPixelCounts(node["size"], 2);
    return {.file = Content::FullPath(folder + node["file"].Text()),
            .area = {0, 0, size[0], size[1]},
            .density = std::numeric_limits<float>::max(),
            .isOpaque = node["opaque"].Bool()};
}

Rect AroundPivot(const ContentNode& node, Vec2 pivot) {
    const std::vector<float> numbers = node.Numbers(4, 4);
    const Vec2 size{numbers[2], numbers[3]};
    if (!(size.x > 0 && size.y > 0)) node.Fail("expected a width and height above 0");
    // A box at 10, 20 of size 30 by 40 with its pivot at 25, 50 gets the corner -15, -10: its
    // lower edge lies at 60 in the drawing, 10 below the pivot.
    return Rect::FromCorner({numbers[0] - pivot.x, pivot.y - numbers[1] - size.y}, size);
}

AtlasFile::Entry ReadEntry(const ContentNode& node, const std::vector<PageSource>& pages) {
    node.AllowOnly({"page", "pixels", "bounds", "frame", "pivot", "border"});
    AtlasFile::Entry entry{node.Key(), static_cast<size_t>(node["page"].Int())};
    // Catches a negative number as well, which the cast has turned into a huge one.
    if (entry.page >= pages.size()) node.Fail("there is no such page");

    const PixelRect& page = pages[entry.page].area;
    const std::vector<int> pixels = ReadPixelCounts(node["pixels"], 4);
    // On a page 100 high, a sprite 30 high that starts 10 from the top gets a y of 60.
    entry.pixels = {pixels[0], page.height - pixels[1] - pixels[3], pixels[2], pixels[3]};
    if (entry.pixels.IsEmpty() || !page.Contains(entry.pixels)) node.Fail("the pixels do not lie on the page");

    entry.pivotInDrawing = node["pivot"].Vector();
    // Mind the names: the file's `frame` becomes `bounds`, and its `bounds` becomes `trimmed`.
    entry.bounds = AroundPivot(node["frame"], entry.pivotInDrawing);
    entry.trimmed = AroundPivot(node["bounds"], entry.pivotInDrawing);
    if (const ContentNode* border = node.Find("border")) {
        const std::vector<float> sides = border->Numbers(4, 4);
        // The file lists the sides as left, top, right, bottom.
        entry.border = {.left = sides[0], .bottom = sides[3], .right = sides[2], .top = sides[1]};
    }
    return entry;
}

}  // namespace

SpriteName::SpriteName(const std::string& name) {
    // Splits at the first mark, so "a#b#c" gives "a" and "b#c".
    const size_t mark = name.find('#');
    if (mark == std::string::npos) throw ContentError("a picture is named 'drawing#group'");
    atlas = name.substr(0, mark);
    group = name.substr(mark + 1);
}

void SpriteName::FailUnknown() const {
    throw ContentError(fmt::format("{}.svg has no group '{}'", atlas, group));
}

AtlasFile AtlasFile::Read(const std::string& name) {
    const ContentNode root = Content::ReadYaml(name + ".atlas.yaml");
    root.AllowOnly({"pages", "sprites"});
    // "Images/star" gives "Images/". Without a slash, `npos + 1` wraps to 0 and the folder is
    // empty.
    const std::string folder = name.substr(0, name.rfind('/') + 1);
    AtlasFile file;
    for (const ContentNode& page : root["pages"].Items()) file.pages.push_back(ReadPage(page, folder));
    for (const ContentNode& sprite : root["sprites"].Entries()) {
        const Entry& entry = file.sprites.emplace_back(ReadEntry(sprite, file.pages));
        float& density = file.pages[entry.page].density;
        // The page ends up with its least dense sprite: 200 pixels over 100 units give 2, another
        // with 150 over 100 lowers it to 1.5. `AroundPivot` has ruled out a width of 0.
        density = std::min(density, static_cast<float>(entry.pixels.width) / entry.trimmed.Width());
    }
    return file;
}

PageSource AtlasFile::SourceOf(const std::string& spriteName) {
    const SpriteName parts(spriteName);
    const AtlasFile file = Read(parts.atlas);
    for (const Entry& entry : file.sprites) {
        if (entry.name != parts.group) continue;
        PageSource source = file.pages[entry.page];
        // Only the area narrows to the sprite; the density remains that of the whole page.
        source.area = entry.pixels;
        return source;
    }
    parts.FailUnknown();
}
