#include "foundation/core/TovanMath.h"

namespace Tovan::Math {

Vec2 TovanMath::AngleToVector(float angle) {
    return Rotated({1, 0}, angle);
}

float TovanMath::VectorToAngle(Vec2 vector) {
    const float angle = ClockwiseAngle({1, 0}, vector);
    return angle < 0 ? std::fmod(angle + 360, 360.f) : angle;
}

float TovanMath::ClockwiseAngle(Vec2 a, Vec2 b) {
    const float cross = a.x * b.y - a.y * b.x;
    const float dot = glm::dot(a, b);
    // Left to `atan2`, the sign of a zero would choose between 180 and -180.
    if (cross == 0) return dot < 0 ? 180 : 0;
    return Degrees(std::atan2(cross, dot));
}

}  // namespace Tovan::Math
