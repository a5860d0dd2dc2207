#include "kits/paint/CheckPoints.h"

#include <algorithm>
#include <utility>

namespace Tovan {

namespace {

constexpr float LERP_SHARE = 0.005f;
constexpr float GRID_SHARE = 0.25f;
constexpr float UNITS_PER_PIXEL = 0.01f;
/// A stroke is walked at least a canvas pixel at a time, however small the pen.
constexpr float LEAST_WALK = UNITS_PER_PIXEL;

/// Moves the points of `from` nearer than `reach` to `point` onto the end of `to`, if given.
void Take(std::vector<Vec2>& from, Vec2 point, float reach, std::vector<Vec2>* to) {
    const auto near = [&](Vec2 candidate) { return glm::distance(candidate, point) < reach; };
    const auto kept = std::stable_partition(from.begin(), from.end(), [&](Vec2 p) { return !near(p); });
    if (to) to->insert(to->end(), kept, from.end());
    from.erase(kept, from.end());
}

}  // namespace

Vec2 CheckPoints::LerpSize(Vec2 penSize, float brushScale) {
    return penSize * brushScale * LERP_SHARE;
}

glm::ivec2 CheckPoints::GridOf(Vec2 penSize, float brushScale) {
    // A pen narrower than four pixels would give a step of 0.
    return glm::max(glm::ivec2(penSize * brushScale * GRID_SHARE), glm::ivec2(1));
}

std::vector<Vec2> CheckPoints::Sample(const Bitmap& pixels, glm::ivec2 grid, float minAlpha) {
    grid = glm::max(grid, glm::ivec2(1));
    std::vector<Vec2> points;
    const int halfWidth = pixels.Width() / 2, halfHeight = pixels.Height() / 2;
    for (int row = 0; row < pixels.Height(); row += grid.y) {
        for (int column = 0; column < pixels.Width(); column += grid.x) {
            if (pixels.At(column, row).a > minAlpha) {
                points.emplace_back((column - halfWidth) * UNITS_PER_PIXEL, (row - halfHeight) * UNITS_PER_PIXEL);
            }
        }
    }
    return points;
}

void CheckPoints::Reset(std::vector<Vec2>& points, bool isCopied, Vec2 lerpSize) {
    _totalCount = static_cast<int>(points.size());
    if (isCopied) {
        _own = points;
        _remaining = &_own;
    } else {
        _own.clear();
        _remaining = &points;
    }
    _removed.clear();
    _lerpSize = lerpSize;
    _isDown = false;
}

void CheckPoints::ClickDraw(Vec2 point, bool isReverse) {
    const float reach = REACH * Step();
    if (isReverse) {
        Take(_removed, point, reach, _remaining);
    } else {
        Take(*_remaining, point, reach, &_removed);
    }
}

void CheckPoints::Drawing(Vec2 point) {
    if (!std::exchange(_isDown, true)) {
        _previous = point;
        return;
    }
    const float step = Step();
    const float distance = glm::distance(_previous, point);
    // A pen of no size reaches nothing, and would never get along the way.
    if (step > 0) {
        const Vec2 direction = distance > 0 ? (point - _previous) / distance : Vec2(0);
        const float walk = std::max(step, LEAST_WALK);
        for (float s = 0; s < distance; s += walk) Take(*_remaining, _previous + direction * s, REACH * step, nullptr);
    }
    _previous = point;
}

float CheckPoints::Progress() const {
    if (_totalCount == 0) return 1;
    return 1 - static_cast<float>(_remaining->size()) / static_cast<float>(_totalCount);
}

}  // namespace Tovan
