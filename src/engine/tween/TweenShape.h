#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

struct Way {
    Vec4 start;
    Vec4 end;
    float seconds;
};

/// The value of a tween at a share of its way, when that is not on the straight line.
using TweenShape = std::function<Vec4(const Way& way, float share)>;

namespace Shapes {

TweenShape ShortestTurn();
TweenShape Jump(float height, int count);
/// Swings by `end` around the start value, `vibrato` times a second, dying down.
/// `elasticity` is how far it swings to the other side, from 0 to 1.
TweenShape Punch(int vibrato, float elasticity);
/// Jerks by up to `end` around the start value; each jerk is opposite to the last, give or take `randomness` degrees.
TweenShape Shake(int vibrato, float randomness, bool fadesOut);
/// Straight pieces into which a leg of a curved path is cut, for its even speed.
constexpr int PATH_RESOLUTION = 20;
/// From the start value through the points at an even speed, on a Catmull-Rom curve or in straight lines.
TweenShape Path(std::vector<Vec2> points, bool isCurved);
/// The same in three dimensions, with each leg of a curve cut into `resolution` pieces.
TweenShape Path(std::vector<Vec3> points, bool isCurved, int resolution);

}  // namespace Shapes
