#pragma once

#include <map>
#include <vector>

#include "tools/bake/pictures/Bitmap.h"

struct PackedPage {
    int width = 0, height = 0;
    /// Where each box on this page went, by its key.
    std::map<size_t, PixelBox> boxes;
};

/// Lays boxes, of which only the sizes count, on as few and as small pages as it can find.
std::vector<PackedPage> Pack(std::map<size_t, PixelBox> boxes);
