/*
 * Answers geometric questions about polygons and circles by breaking them into edges. Distances to
 * edges settle containment and overlap, with the radius as the distance that still counts as
 * touching. Rays have formulas of their own, used once `Contains` has ruled out an origin inside.
 * Cutting into convex pieces works on a copy of the corners, turned counter-clockwise first
 * because the tests for bends and ears rely on that order.
 */
#include "engine/physics/Shape.h"

#include <algorithm>

namespace {

struct Edge {
    Vec2 from;
    Vec2 to;

    /// Positive on the left, negative on the right, 0 on the line.
    float SideOf(Vec2 point) const { return Cross(to - from, point - from); }

    // `reach` is the projection onto the edge times the edge's length, hence the comparison with
    // the squared length. An edge of no length has a reach of 0 and returns at the first test,
    // before the division.
    float DistanceTo(Vec2 point) const {
        const Vec2 along = to - from;
        const float reach = glm::dot(point - from, along);
        if (reach <= 0) return glm::distance(point, from);
        if (reach >= glm::dot(along, along)) return glm::distance(point, to);
        return std::abs(SideOf(point)) / glm::length(along);
    }

    float DistanceTo(const Edge& other) const {
        // Finds proper crossings only. Edges that just touch fall through to the distances of
        // their ends, which are 0 there.
        if (SideOf(other.from) * SideOf(other.to) < 0 && other.SideOf(from) * other.SideOf(to) < 0) return 0;
        return std::min({DistanceTo(other.from), DistanceTo(other.to), other.DistanceTo(from), other.DistanceTo(to)});
    }
};

/// A circle's only edge has no length, which lets circles and polygons share their tests.
Edge EdgeOf(const std::vector<Vec2>& points, std::size_t index) {
    return {points[index % points.size()], points[(index + 1) % points.size()]};
}

// Steps back from the point nearest the centre by half the chord: from (0, 0) along (1, 0), a
// circle of radius 5 at (10, 3) is met at 10 - sqrt(25 - 9) = 6.
std::optional<float> RayToCircle(Vec2 origin, Vec2 direction, Vec2 centre, float radius) {
    const float ahead = glm::dot(centre - origin, direction);
    const float aside = Cross(direction, centre - origin);
    if (ahead <= 0 || std::abs(aside) > radius) return {};
    return ahead - std::sqrt(radius * radius - aside * aside);
}

// `share` is the place along the edge, from 0 to 1. From (0, 0) along (1, 0), the edge from (4,
// -1) to (4, 3) has a slant of 4, a distance of 16 / 4 = 4 and a share of 1 / 4.
std::optional<float> RayToEdge(Vec2 origin, Vec2 direction, const Edge& edge) {
    const float slant = Cross(direction, edge.to - edge.from);
    if (slant == 0) return {};
    const float distance = Cross(edge.from - origin, edge.to - edge.from) / slant;
    const float share = Cross(edge.from - origin, direction) / slant;
    if (distance < 0 || share < 0 || share > 1) return {};
    return distance;
}

/// Of a counter-clockwise outline: whether it does not bend to the right after the edge `index`.
bool TurnsLeft(const std::vector<Vec2>& outline, std::size_t index) {
    return EdgeOf(outline, index).SideOf(EdgeOf(outline, index + 1).to) >= 0;
}

/// Takes a corner off a counter-clockwise outline as a triangle that holds no other corner.
std::optional<Shape> ClipEar(std::vector<Vec2>& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Shape ear{{outline[i], EdgeOf(outline, i).to, EdgeOf(outline, i + 1).to}};
        // Another corner on the triangle's border also blocks the ear, but a duplicate of one of
        // its own corners does not.
        const auto intrudes = [&](Vec2 point) { return !std::ranges::count(ear.points, point) && ear.Contains(point); };
        if (!TurnsLeft(outline, i) || std::ranges::any_of(outline, intrudes)) continue;
        outline.erase(outline.begin() + (i + 1) % outline.size());
        return ear;
    }
    return {};
}

}  // namespace

Rect Shape::Bounds() const {
    if (points.empty()) return {};
    Rect bounds{points.front(), points.front()};
    for (Vec2 point : points) bounds = bounds.Including(point);
    return bounds.Expanded(Vec2(radius));
}

bool Shape::Contains(Vec2 point) const {
    bool isInside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Edge edge = EdgeOf(points, i);
        if (edge.DistanceTo(point) <= radius) return true;
        const bool rises = edge.to.y > point.y;
        // Counts the edges that cross the point's height to its right; an odd number means inside,
        // whichever way the corners run. Treating a corner at exactly that height as below it
        // keeps two edges from both counting it.
        if (rises != (edge.from.y > point.y) && rises == (edge.SideOf(point) > 0)) isInside = !isInside;
    }
    return isInside;
}

bool Shape::Overlaps(const Shape& other) const {
    if (!Bounds().Intersects(other.Bounds())) return false;
    // If no edges meet, one shape lies wholly inside the other or wholly outside, so one point of
    // each is enough.
    if (Contains(other.points.front()) || other.Contains(points.front())) return true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = 0; j < other.points.size(); ++j) {
            if (EdgeOf(points, i).DistanceTo(EdgeOf(other.points, j)) <= radius + other.radius) return true;
        }
    }
    return false;
}

std::optional<float> Shape::RayDistance(Vec2 origin, Vec2 direction) const {
    if (Contains(origin)) return 0.f;
    if (IsCircle()) return RayToCircle(origin, direction, points.front(), radius);
    std::optional<float> nearest;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<float> distance = RayToEdge(origin, direction, EdgeOf(points, i));
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    return nearest;
}

std::vector<Shape> Shape::ConvexPieces(std::size_t maxCorners) const {
    std::vector<Vec2> outline = points;
    if (SignedArea() < 0) std::ranges::reverse(outline);
    bool isConvex = true;
    for (std::size_t i = 0; i < outline.size(); ++i) isConvex &= TurnsLeft(outline, i);
    if (isConvex && outline.size() <= maxCorners) return {{outline}};

    std::vector<Shape> pieces;
    while (outline.size() >= 3) {
        // Each ear takes away one corner, so an L of 6 corners becomes 4 triangles.
        std::optional<Shape> ear = ClipEar(outline);
        if (!ear) break;  // The outline crosses itself.
        pieces.push_back(std::move(*ear));
    }
    return pieces;
}

// Adds up the triangles between each edge and the first corner. A counter-clockwise square of side
// 2 gives 0 + 4 + 4 + 0 = 8, halved to 4.
float Shape::SignedArea() const {
    float doubled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) doubled += EdgeOf(points, i).SideOf(points.front());
    return doubled / 2;
}
