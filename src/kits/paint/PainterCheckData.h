#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Tovan {

/// The points over which a painter's progress is counted.
struct PainterCheckData {
    /// The sampling step, in texture pixels.
    Vec2 gridSize{0};
    /// In the painter's own units: 0.01 to the texture pixel, centred on the canvas.
    std::vector<Vec2> checkPoints;

    RECORD(PainterCheckData, gridSize, checkPoints)
};

}  // namespace Tovan
