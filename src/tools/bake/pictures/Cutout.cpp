#include "tools/bake/pictures/Cutout.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "tools/bake/BakeError.h"

namespace {

/// Pixels rendered around a group's estimated size on the first try.
constexpr int FIRST_MARGIN = 8;
/// A clear pixel kept all round a trimmed sprite, so that its edge stays smooth when it is scaled or turned.
constexpr int CLEAR_RIM = 1;

}  // namespace

Cutout::Cutout(const Drawing& drawing, SpriteOptions spriteOptions) : options(std::move(spriteOptions)) {
    if (options.frame) {
        Render(drawing, *options.frame);
    } else {
        RenderAllInk(drawing);
    }
    Trim();
    frame = options.frame.value_or(bounds);

    const auto [left, top, right, bottom] = options.border.value_or(std::array<double, 4>{});
    if (left + right > frame.width || top + bottom > frame.height) {
        throw BakeError(options.place, fmt::format("the border of \"{}\" is larger than its frame", options.id));
    }
}

std::array<double, 2> Cutout::Pivot() const {
    return options.pivot.value_or(
        std::array{frame.x + frame.width * options.anchor[0], frame.y + frame.height * options.anchor[1]});
}

void Cutout::Render(const Drawing& drawing, const Area& area) {
    const double width = std::max(1.0, std::round(area.width * options.density));
    const double height = std::max(1.0, std::round(area.height * options.density));
    if (std::max(width, height) > MAX_SIDE) {
        throw BakeError(options.place,
                        fmt::format("\"{}\" would be {} x {} pixels, more than {}: lower its data-density or frame it",
                                    options.id, width, height, MAX_SIDE));
    }
    bitmap = drawing.Render(options.id, area, int(width), int(height));
    bounds = area;
}

/// Widens the view until no ink touches its edge. The pixel grid passes through the origin, so that the parts of one
/// drawing line up.
void Cutout::RenderAllInk(const Drawing& drawing) {
    const Area estimate = drawing.Estimate(options.id);
    const double density = options.density;
    for (int margin = FIRST_MARGIN;; margin *= 4) {
        Render(drawing, {(std::floor(estimate.x * density) - margin) / density,
                         (std::floor(estimate.y * density) - margin) / density,
                         (std::ceil(estimate.width * density) + 2 * margin) / density,
                         (std::ceil(estimate.height * density) + 2 * margin) / density});
        const PixelBox ink = bitmap.Ink();
        if (ink.IsEmpty()) throw BakeError(options.place, fmt::format("\"{}\" draws nothing", options.id));
        if (ink.x > 0 && ink.y > 0 && ink.x + ink.width < bitmap.width && ink.y + ink.height < bitmap.height) return;
    }
}

void Cutout::Trim() {
    PixelBox kept = options.frame ? PixelBox{0, 0, bitmap.width, bitmap.height} : bitmap.Ink();
    isOpaque = bitmap.IsOpaque(kept);
    if (!isOpaque && !options.isReadable && !options.border) kept = bitmap.Around(bitmap.Ink(), CLEAR_RIM);

    const double unitsAcross = bounds.width / bitmap.width, unitsDown = bounds.height / bitmap.height;
    bounds = {bounds.x + kept.x * unitsAcross, bounds.y + kept.y * unitsDown, kept.width * unitsAcross,
              kept.height * unitsDown};
    bitmap = bitmap.Cropped(kept);
}
