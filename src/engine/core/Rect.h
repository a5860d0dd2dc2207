#pragma once

#include "engine/core/Math.h"

/// An upright rectangle, y up. Also serves as the bounds of pictures and colliders.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromCorner(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

    /// The minimum edges are inside, the maximum edges outside.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    /// Touching edges count; an empty rectangle meets nothing.
    bool Intersects(const Rect& other) const {
        return !IsEmpty() && !other.IsEmpty() && min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }

    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Rect Expanded(Vec2 margin) const { return {min - margin, max + margin}; }
    Vec2 ClosestPoint(Vec2 point) const { return glm::clamp(point, min, max); }

    bool operator==(const Rect&) const = default;
};
