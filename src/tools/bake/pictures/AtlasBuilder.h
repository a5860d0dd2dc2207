#pragma once

#include <string>
#include <vector>

#include "tools/bake/Job.h"
#include "tools/bake/pictures/Cutout.h"
#include "tools/bake/pictures/Packing.h"

/// Lays the sprites of a drawing on pages and describes where they went.
class AtlasBuilder {
public:
    /// `stem` is the source's path without ".svg".
    AtlasBuilder(std::string stem, const Drawing& drawing);

    /// The pages and the ".atlas.yaml".
    Product Build() const;

private:
    struct Page {
        Bitmap bitmap;
        bool isOpaque = false;
        bool isReadable = false;
    };

    struct Placement {
        size_t page = 0;
        PixelBox pixels;
    };

    PixelBox PaddedBox(size_t sprite) const;
    void AddPage(const PackedPage& packed, bool isOpaque, bool isReadable);
    std::string PagePath(size_t page) const;
    std::string Index() const;
    std::string Summary() const;

    std::string _stem;
    std::vector<Cutout> _sprites;
    /// One for each sprite.
    std::vector<Placement> _placements;
    std::vector<Page> _pages;
};
