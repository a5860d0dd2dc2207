#pragma once

#include <array>

#include "tools/bake/pictures/Drawing.h"

/// One group of a drawing, rendered and trimmed.
struct Cutout {
    /// The most pixels that a side may have: with its padding, it fits a texture on any device.
    static constexpr int MAX_SIDE = 4088;

    SpriteOptions options;
    Bitmap bitmap;
    /// What the bitmap covers.
    Area bounds;
    Area frame;
    bool isOpaque = false;

    /// Throws if the group is empty, too large, or narrower than its border.
    Cutout(const Drawing& drawing, SpriteOptions options);

    std::array<double, 2> Pivot() const;

private:
    void Render(const Drawing& drawing, const Area& area);
    void RenderAllInk(const Drawing& drawing);
    void Trim();
};
