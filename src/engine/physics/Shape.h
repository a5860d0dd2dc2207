#pragma once

#include <optional>
#include <vector>

#include "engine/core/Rect.h"

/// A filled outline in the plane: a polygon, convex or not, or a circle. Its edge belongs to it.
struct Shape {
    /// A polygon's corners in order, or a circle's centre alone. None for a shape that covers nothing.
    std::vector<Vec2> points;
    /// Of a circle; 0 for a polygon.
    float radius = 0.f;

    bool IsCircle() const { return points.size() == 1; }

    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// How far a ray runs until it meets the shape: 0 from inside. `direction` has length 1 or is zero.
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction) const;
    /// A polygon cut into convex pieces: itself if it is convex with at most `maxCorners`, else triangles.
    std::vector<Shape> ConvexPieces(std::size_t maxCorners) const;
    /// Of a polygon; negative if its corners run clockwise.
    float SignedArea() const;
};
