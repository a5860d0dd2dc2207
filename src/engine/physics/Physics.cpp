/*
 * Answers point and ray queries by going through all enabled colliders. Point queries are rays
 * without a direction, so they share the order that RaycastAll sets up; the mesh colliders have a
 * search of their own.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsSystem.h"

std::vector<Ref<Collider>> Physics::OverlapPointAll(Vec2 point) {
    std::vector<Ref<Collider>> found;
    for (const RaycastHit& hit : RaycastAll(point, Vec2(0))) found.push_back(hit.collider);
    return found;
}

Ref<Collider> Physics::OverlapPoint(Vec2 point) {
    return Raycast(point, Vec2(0)).collider;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float length) {
    // Normalizing a zero vector would give NaN, so a point query keeps its zero. Otherwise
    // distances come out in world units.
    if (direction != Vec2(0)) direction = glm::normalize(direction);
    std::vector<RaycastHit> hits;
    for (const Ref<Collider>& collider : PhysicsSystem::Get().colliders) {
        const std::optional<float> distance = collider->WorldShape().RayDistance(origin, direction);
        if (distance && *distance <= length) hits.push_back({collider, origin + direction * *distance, *distance});
    }
    // The stable sort keeps this reversed order among equals. If A, B and C were enabled in turn,
    // all at distance 0 with z 0, 0 and 1, the result is B, A, C.
    std::ranges::reverse(hits);
    std::ranges::stable_sort(hits, {},
                             [](const RaycastHit& hit) { return std::pair(hit.distance, hit.collider->object->Z()); });
    return hits;
}

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float length) {
    const std::vector<RaycastHit> hits = RaycastAll(origin, direction, length);
    return hits.empty() ? RaycastHit{} : hits.front();
}

MeshRaycastHit Physics::Raycast(const Ray& ray, float length) {
    MeshRaycastHit nearest;
    for (const Ref<MeshCollider>& collider : MeshCollider::Enabled()) {
        const MeshRaycastHit hit = collider->Raycast(ray, length);
        // The strict comparison lets the collider enabled first win a tie.
        if (hit && (!nearest || hit.distance < nearest.distance)) nearest = hit;
    }
    return nearest;
}
