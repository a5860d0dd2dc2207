#pragma once

#include "engine/core/Math.h"

/// A half line in 3D, in world units unless said otherwise.
struct Ray {
    Vec3 origin{0};
    /// Of length 1 for distances along it to be in units.
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};
