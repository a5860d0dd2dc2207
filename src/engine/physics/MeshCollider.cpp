/*
 * Takes a world ray into the mesh's own space, tests it there and converts the hit back. A list in
 * this file, kept by OnEnable and OnDisable, lets Physics go through the enabled colliders.
 */
#include "engine/physics/MeshCollider.h"

#include <glm/matrix.hpp>

#include "engine/graphics/MeshFilter.h"

namespace {

std::vector<Ref<MeshCollider>> enabledColliders;

}  // namespace

std::shared_ptr<const Mesh> MeshCollider::GetMesh() const {
    if (sharedMesh) return sharedMesh;
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

MeshRaycastHit MeshCollider::Raycast(const Ray& ray, float length) const {
    const std::shared_ptr<const Mesh> mesh = GetMesh();
    if (!mesh || !IsActiveAndEnabled()) return {};
    const glm::mat4 toWorld = object->LocalToWorld3D();
    // A flattened object has no inverse transform.
    if (glm::determinant(toWorld) == 0) return {};
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // The ray's direction need not have length 1, and a mesh hit counts in multiples of it: with a
    // direction of length 2, a hit at 3 is 6 units away.
    const float scale = glm::length(ray.direction);
    // Along the local direction, lengths are those of the world's ray.
    const std::optional<MeshHit> hit =
        mesh->Raycast(Vec3(toLocal * Vec4(ray.origin, 1)), Vec3(toLocal * Vec4(ray.direction, 0)));
    if (!hit || hit->distance * scale > length) return {};
    return {.collider = Ref(const_cast<MeshCollider*>(this)),
            .point = ray.At(hit->distance),
            .distance = hit->distance * scale,
            .textureCoord = hit->textureCoord,
            .triangle = hit->triangle};
}

std::vector<Ref<MeshCollider>> MeshCollider::Enabled() {
    // Returns a copy, so enabling or disabling a collider does not disturb a caller's loop.
    return enabledColliders;
}

void MeshCollider::OnEnable() {
    enabledColliders.emplace_back(this);
}

void MeshCollider::OnDisable() {
    std::erase(enabledColliders, Ref(this));
}
