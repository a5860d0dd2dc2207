#pragma once

#include <vector>

#include "engine/core/Rect.h"

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// The side from which a fill grows, or at which a radial one's hand starts.
enum class FillOrigin { Left, Right, Bottom, Top };

/// Which part of a filled image shows. In its coordinates the whole image is the unit square.
struct ImageFill {
    using Polygon = std::vector<Vec2>;

    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;
    float amount = 1.f;

    /// The visible part of `area` as convex polygons.
    std::vector<Polygon> Cut(const Rect& area) const;

    // For straight fills.

    /// The way in which it grows.
    Vec2 Direction() const;
    /// The middle of the growing edge.
    Vec2 Front() const;
    /// The amount that brings the growing edge to `point`.
    float AmountAt(Vec2 point) const;
    /// All that shows.
    Rect Bar() const;
};
