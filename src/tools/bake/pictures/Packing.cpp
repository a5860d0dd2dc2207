/*
 * Packs boxes on pages with a skyline, the depth to which each pixel column is already taken. Pack
 * asks BestPage for one page after another and drops the boxes that each has placed, until none is
 * left. BestPage has Fill lay out the same boxes at several widths and keeps the smallest result.
 */
#include "tools/bake/pictures/Packing.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

/// A page grows beyond this only for a box that is larger itself.
constexpr int USUAL_SIDE = 2048;
constexpr int WIDTH_STEP = 64;

/// The top-most place for a box below `skyline`, which holds how far down each column is taken.
PixelBox HighestPlace(const std::vector<int>& skyline, PixelBox box) {
    // Stays INT_MAX if the box is wider than the page. Fill therefore subtracts the box's height
    // from the limit, as adding it to this value would overflow.
    box.y = INT_MAX;
    for (int x = 0; x + box.width <= std::ssize(skyline); ++x) {
        // A column level with its left neighbour cannot give a higher place than that neighbour
        // did, so only the steps of the skyline are tried.
        if (x > 0 && skyline[x] == skyline[x - 1]) continue;
        const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + box.width);
        if (y < box.y) box = {x, y, box.width, box.height};
    }
    return box;
}

/// Places as many of the boxes as fit, tallest first.
PackedPage Fill(const std::map<size_t, PixelBox>& boxes, int width, int maxHeight) {
    std::vector<std::pair<size_t, PixelBox>> queue(boxes.begin(), boxes.end());
    // The stable sort keeps boxes of equal height in key order, so the same input gives the same
    // page.
    std::ranges::stable_sort(queue, std::greater(), [](const auto& entry) { return entry.second.height; });

    PackedPage page;
    std::vector<int> skyline(width);
    for (const auto& [key, box] : queue) {
        const PixelBox placed = HighestPlace(skyline, box);
        if (placed.y > maxHeight - box.height) continue;
        std::fill_n(skyline.begin() + placed.x, placed.width, placed.y + placed.height);
        page.width = std::max(page.width, placed.x + placed.width);
        page.height = std::max(page.height, placed.y + placed.height);
        page.boxes[key] = placed;
    }
    return page;
}

PackedPage BestPage(const std::map<size_t, PixelBox>& boxes) {
    // The limits grow to the widest and the tallest box, so the first box always fits, and Pack's
    // loop ends.
    int maxWidth = USUAL_SIDE, maxHeight = USUAL_SIDE;
    for (const auto& [key, box] : boxes) {
        maxWidth = std::max(maxWidth, box.width);
        maxHeight = std::max(maxHeight, box.height);
    }
    PackedPage best = Fill(boxes, maxWidth, maxHeight);
    // Narrower pages compete only while they hold all the boxes. On equal area the earlier, wider
    // try stays.
    for (int width = maxWidth - WIDTH_STEP; width > 0; width -= WIDTH_STEP) {
        PackedPage page = Fill(boxes, width, maxHeight);
        if (page.boxes.size() < boxes.size()) break;
        if (page.width * page.height < best.width * best.height) best = std::move(page);
    }
    return best;
}

}  // namespace

std::vector<PackedPage> Pack(std::map<size_t, PixelBox> boxes) {
    std::vector<PackedPage> pages;
    while (!boxes.empty()) {
        pages.push_back(BestPage(boxes));
        for (const auto& [key, box] : pages.back().boxes) boxes.erase(key);
    }
    return pages;
}
