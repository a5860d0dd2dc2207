#pragma once

#include "engine/core/Rect.h"

/// A map of the plane: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Rotated({1, 0}, degrees);
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::FromCenter(Point(rect.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }

    /// Negative when the map mirrors.
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// A map of scale 0 has no inverse; it gives one that sends everything to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// `inner` applies first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};
