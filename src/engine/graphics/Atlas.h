#pragma once

#include "engine/graphics/Page.h"
#include "engine/graphics/Sprite.h"

struct AtlasFile;

/// The sprites of one drawing. Each of them keeps the whole atlas alive.
class Atlas : public std::enable_shared_from_this<Atlas> {
public:
    /// "X", for `X.svg`. Its pages are decoded only if there is a window to show them in.
    static std::shared_ptr<Atlas> Load(const std::string& name);

    /// Empty when the drawing has no such group.
    Asset<Sprite> Find(std::string_view group);
    /// In the drawing's order, back to front.
    const std::vector<Sprite>& Sprites() const { return _sprites; }

private:
    void LoadPage(const AtlasFile& file, size_t index);
    /// Finds the coverage of the page's sprites in its pixels.
    Page::Measure Measurer(const AtlasFile& file, size_t index);

    std::vector<Sprite> _sprites;
};
