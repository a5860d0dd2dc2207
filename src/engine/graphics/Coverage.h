#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"

/// A block of a picture that has pixels. A solid one has no transparent pixel, nor any near enough to bleed into it
/// when it is drawn at full size or somewhat smaller, so it can be drawn without blending.
struct CoverageBlock {
    PixelRect block;
    bool isSolid = false;

    bool operator==(const CoverageBlock&) const = default;
};

/// Blocks that together hold everything visible in `area` of the picture, for a large sprite that is mostly empty or
/// mostly solid. Gives none when drawing the whole area at once is about as cheap.
std::vector<CoverageBlock> FindCoverage(const Bitmap& picture, const PixelRect& area);
