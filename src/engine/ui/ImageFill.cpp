/*
 * Works out which part of the unit square a fill leaves visible. Keep() does the cutting, one
 * straight line at a time: a straight fill needs one cut at its growing edge, a radial one two for
 * each half turn.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};

/// What is left of a convex polygon on the side of the line through `through` that `inward` points to.
ImageFill::Polygon Keep(const ImageFill::Polygon& polygon, Vec2 through, Vec2 inward) {
    ImageFill::Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from - through, inward), toDepth = glm::dot(to - through, inward);
        // A corner on the line is kept here, and its product of 0 below adds no second point.
        if (fromDepth >= 0) kept.push_back(from);
        // Depths of 1 and -3 cross the line at 1 / 4 of the way.
        if (fromDepth * toDepth < 0) kept.push_back(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// From the centre towards a side.
Vec2 Towards(FillOrigin side) {
    // In the order of FillOrigin, which indexes it.
    constexpr Vec2 DIRECTIONS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    return DIRECTIONS[int(side)];
}

/// The way in which the hand of a radial fill is moving after `turns`.
Vec2 SweepAt(const ImageFill& fill, float turns) {
    // A quarter turn ahead of the hand: clockwise from the top, it starts out moving right.
    return Rotated(Towards(fill.origin), (turns * 360 + 90) * (fill.clockwise ? -1 : 1));
}

}  // namespace

std::vector<ImageFill::Polygon> ImageFill::Cut(const Rect& area) const {
    const Polygon whole{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    if (amount <= 0) return {};
    if (amount >= 1) return {whole};

    if (method == FillMethod::Radial360) {
        std::vector<Polygon> halves;
        // A sweep beyond half a turn is not convex, so 0.75 is cut as 0 to 0.5 and 0.5 to 0.75.
        for (const float from : {0.f, 0.5f}) {
            if (amount <= from) break;
            const Polygon half = Keep(whole, CENTRE, SweepAt(*this, from));
            halves.push_back(Keep(half, CENTRE, -SweepAt(*this, std::min(amount, from + 0.5f))));
        }
        return halves;
    }
    return {Keep(whole, Front(), -Direction())};
}

Vec2 ImageFill::Direction() const {
    // An origin that does not fit the method, such as Top for Horizontal, grows to the right or
    // upwards.
    const FillOrigin far = method == FillMethod::Vertical ? FillOrigin::Top : FillOrigin::Right;
    return origin == far ? -Towards(far) : Towards(far);
}

Vec2 ImageFill::Front() const {
    return CENTRE + Direction() * (amount - 0.5f);
}

float ImageFill::AmountAt(Vec2 point) const {
    return Clamp01(glm::dot(point - CENTRE, Direction()) + 0.5f);
}

Rect ImageFill::Bar() const {
    // At 0.25, growing right misses (-0.75, 0) and leaves x from 0 to 0.25; growing left misses
    // (0.75, 0) and leaves 0.75 to 1.
    const Vec2 missing = Direction() * (amount - 1);
    return {glm::max(missing, Vec2(0)), Vec2(1) + glm::min(missing, Vec2(0))};
}
