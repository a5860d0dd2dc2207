#include "engine/graphics/Coverage.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int CELL = 48;
/// Filtering spreads a picture's edge by a few pixels.
constexpr int MARGIN = 4;
constexpr int LEAST_AREA = 300 * 300;
/// Of the whole area, what has to be empty or solid for the blocks to be worth their draw calls.
constexpr float LEAST_SAVING = 0.2f;

enum class Ink { None, Some, Solid };

/// What the cell and its margin hold. A cell is solid only with its margin inside the area, because beyond it lie the
/// pixels of other sprites.
Ink InkOf(const Bitmap& picture, const PixelRect& area, const PixelRect& cell) {
    const PixelRect reach{cell.x - MARGIN, cell.y - MARGIN, cell.width + 2 * MARGIN, cell.height + 2 * MARGIN};
    bool hasInk = false, isSolid = area.Contains(reach);
    const int left = std::max(reach.x, area.x), right = std::min(reach.Right(), area.Right());
    for (int y = std::max(reach.y, area.y); y < std::min(reach.Top(), area.Top()); ++y) {
        const Color32* row = &picture.At(0, y);
        for (const Color32* pixel = row + left; pixel != row + right; ++pixel) {
            hasInk |= pixel->a != 0;
            isSolid &= pixel->a == 255;
        }
        if (hasInk && !isSolid) return Ink::Some;
    }
    return isSolid ? Ink::Solid : hasInk ? Ink::Some : Ink::None;
}

bool IsOpaque(const Bitmap& picture, const PixelRect& area) {
    for (int y = area.y; y < area.Top(); ++y) {
        const Color32* row = &picture.At(0, y);
        if (!std::all_of(row + area.x, row + area.Right(), [](Color32 pixel) { return pixel.a == 255; })) return false;
    }
    return true;
}

/// A run as wide as a block of its kind that ends right beneath it makes that block taller.
void AddRun(std::vector<CoverageBlock>& blocks, const CoverageBlock& run) {
    if (run.block.IsEmpty()) return;
    const auto beneath = std::find_if(blocks.begin(), blocks.end(), [&](const CoverageBlock& below) {
        return below.isSolid == run.isSolid && below.block.x == run.block.x && below.block.width == run.block.width &&
               below.block.Top() == run.block.y;
    });
    if (beneath == blocks.end()) {
        blocks.push_back(run);
    } else {
        beneath->block.height += run.block.height;
    }
}

}  // namespace

std::vector<CoverageBlock> FindCoverage(const Bitmap& picture, const PixelRect& area) {
    const int whole = area.width * area.height;
    if (whole < LEAST_AREA) return {};
    // Only the margins along its edges would keep a picture that is opaque throughout from being one solid block. A
    // backdrop is found so in one pass, which stops at the first pixel that shows through in any other picture.
    if (IsOpaque(picture, area)) return {{area, true}};
    std::vector<CoverageBlock> blocks;
    // Pixels that need not be drawn or need not be blended.
    int spared = 0;
    for (int y = area.y; y < area.Top(); y += CELL) {
        CoverageBlock run;
        for (int x = area.x; x < area.Right(); x += CELL) {
            const PixelRect cell{x, y, std::min(CELL, area.Right() - x), std::min(CELL, area.Top() - y)};
            const Ink ink = InkOf(picture, area, cell);
            const bool isSolid = ink == Ink::Solid;
            if (ink != Ink::Some) spared += cell.width * cell.height;
            if (ink == Ink::None || isSolid != run.isSolid) AddRun(blocks, std::exchange(run, {}));
            if (ink != Ink::None) run = {run.block.Joined(cell), isSolid};
        }
        AddRun(blocks, run);
    }
    if (static_cast<float>(spared) < LEAST_SAVING * static_cast<float>(whole)) blocks.clear();
    return blocks;
}
