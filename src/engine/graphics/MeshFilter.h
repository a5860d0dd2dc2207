#pragma once

#include <memory>

#include "engine/graphics/Mesh.h"
#include "engine/scene/Component.h"

/// Holds the mesh that its object's `MeshRenderer` draws and that its `MeshCollider` is hit on, in the object's units.
/// Content can turn one out of a profile:
///
///     MeshFilter: {lathe: [[0, -140], [90, -100], [104, 0], [70, 110], [0, 150]], segments: 32}
class MeshFilter : public Component {
public:
    /// (Radius, height) pairs from the bottom up, turned about the vertical axis as `Mesh::Lathe` does; empty for a
    /// mesh that code gives.
    std::vector<Vec2> lathe;
    int segments = 32;
    /// Shared with whatever else shows or hits it; null while there is none.
    std::shared_ptr<Mesh> mesh;

    void SetMesh(std::shared_ptr<Mesh> newMesh) { mesh = std::move(newMesh); }
    std::string CheckFields() const override;

private:
    void Awake() override;

    COMPONENT(MeshFilter, lathe, segments)
};
