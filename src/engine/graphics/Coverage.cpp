#include "engine/graphics/Coverage.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int CELL = 48;
/// Filtering spreads a picture's edge by a few pixels.
constexpr int MARGIN = 4;
constexpr int LEAST_AREA = 300 * 300;
constexpr float LEAST_SAVING = 0.2f;

bool HasInk(const Bitmap& picture, const PixelRect& area, const PixelRect& cell) {
    const int left = std::max(cell.x - MARGIN, area.x), right = std::min(cell.Right() + MARGIN, area.Right());
    for (int y = std::max(cell.y - MARGIN, area.y); y < std::min(cell.Top() + MARGIN, area.Top()); ++y) {
        const Color32* row = &picture.At(0, y);
        if (std::any_of(row + left, row + right, [](Color32 pixel) { return pixel.a != 0; })) return true;
    }
    return false;
}

/// A run as wide as a block that ends right beneath it makes that block taller.
void AddRun(std::vector<PixelRect>& blocks, const PixelRect& run) {
    if (run.IsEmpty()) return;
    const auto beneath = std::find_if(blocks.begin(), blocks.end(), [&](const PixelRect& block) {
        return block.x == run.x && block.width == run.width && block.Top() == run.y;
    });
    if (beneath == blocks.end()) {
        blocks.push_back(run);
    } else {
        beneath->height += run.height;
    }
}

}  // namespace

std::vector<PixelRect> FindCoverage(const Bitmap& picture, const PixelRect& area) {
    const int whole = area.width * area.height;
    if (whole < LEAST_AREA) return {};
    std::vector<PixelRect> blocks;
    int saved = 0;
    for (int y = area.y; y < area.Top(); y += CELL) {
        PixelRect run;
        for (int x = area.x; x < area.Right(); x += CELL) {
            const PixelRect cell{x, y, std::min(CELL, area.Right() - x), std::min(CELL, area.Top() - y)};
            if (HasInk(picture, area, cell)) {
                run = run.Joined(cell);
            } else {
                saved += cell.width * cell.height;
                AddRun(blocks, std::exchange(run, {}));
            }
        }
        AddRun(blocks, run);
    }
    if (static_cast<float>(saved) < LEAST_SAVING * static_cast<float>(whole)) blocks.clear();
    return blocks;
}
