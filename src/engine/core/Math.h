#pragma once

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float PI = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180.f);
}

constexpr float Degrees(float radians) {
    return radians * (180.f / PI);
}

constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

/// Not clamped; gives exactly `from` at 0 and exactly `to` at 1.
template <class T>
constexpr T Lerp(T from, T to, float share) {
    return share == 1.f ? to : from + (to - from) * share;
}

/// At most `step` from `from` on the way to `to`, and `to` itself once that is no farther.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step ? to : from + (to - from) / distance * step;
}

/// The shortest turn from one angle to another, in degrees from -180 to 180.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.f);
}

/// Positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Turns a vector counter-clockwise.
inline Vec2 Rotated(Vec2 vector, float degrees) {
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}
