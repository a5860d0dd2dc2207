#pragma once

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"

struct RaycastHit {
    /// Empty when nothing was hit.
    Ref<Collider> collider;
    Vec2 point{0};
    float distance = 0;

    explicit operator bool() const { return !!collider; }
};

/// Searches among all enabled colliders, triggers included, in world units.
class Physics {
public:
    static constexpr float ENDLESS = std::numeric_limits<float>::infinity();

    /// Front-most first: the smallest z, and among equals the one enabled last.
    static std::vector<Ref<Collider>> OverlapPointAll(Vec2 point);
    static Ref<Collider> OverlapPoint(Vec2 point);

    /// Nearest first. A collider around the origin is hit at distance 0, so a ray without a direction tests a point.
    static std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float length = ENDLESS);
    static RaycastHit Raycast(Vec2 origin, Vec2 direction, float length = ENDLESS);
    /// The nearest hit in depth among the enabled mesh colliders, within `length` of the ray's origin; of two equally
    /// near, the one enabled first.
    static MeshRaycastHit Raycast(const Ray& ray, float length = ENDLESS);
};
