#pragma once

#include "engine/core/Math.h"

/// Angles in degrees, counter-clockwise from the x axis.
namespace Tovan::Math::TovanMath {

Vec2 AngleToVector(float angle);
/// From 0 up to, but without, 360; 0 for a zero vector.
float VectorToAngle(Vec2 vector);
/// The turn from `a` to `b`, above -180 and up to 180. Despite the name, counter-clockwise is positive.
float ClockwiseAngle(Vec2 a, Vec2 b);

}  // namespace Tovan::Math::TovanMath
