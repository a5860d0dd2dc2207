#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Component.h"

class MeshCollider;

/// Where a ray meets a mesh collider, in world units.
struct MeshRaycastHit {
    /// Empty when nothing was hit.
    Ref<MeshCollider> collider;
    Vec3 point{0};
    /// Along the ray.
    float distance = 0;
    /// Of the mesh, where it was hit.
    Vec2 textureCoord{0};
    int triangle = 0;

    explicit operator bool() const { return !!collider; }
};

/// A mesh that rays hit, on either side of its faces, turned in depth as its object is (see
/// `Transform::LocalToWorld3D`). It has no part in the bodies' physics. While disabled or inactive nothing hits it.
class MeshCollider : public Component {
public:
    static constexpr float ENDLESS = std::numeric_limits<float>::infinity();

    /// Null for the mesh of the object's `MeshFilter`.
    std::shared_ptr<const Mesh> sharedMesh;

    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { sharedMesh = std::move(mesh); }
    /// What rays hit: `sharedMesh`, or else the filter's; null when there is neither.
    std::shared_ptr<const Mesh> GetMesh() const;

    /// The nearest hit on this collider within `length` of the ray's origin; none on an object of scale 0.
    MeshRaycastHit Raycast(const Ray& ray, float length = ENDLESS) const;
    /// In the order in which they were enabled.
    static std::vector<Ref<MeshCollider>> Enabled();

private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(MeshCollider)
};
