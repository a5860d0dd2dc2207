#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"

/// Blocks that together hold everything visible in `area` of the picture, for a large sprite that is mostly empty.
/// Gives none when drawing the whole area is about as cheap.
std::vector<PixelRect> FindCoverage(const Bitmap& picture, const PixelRect& area);
