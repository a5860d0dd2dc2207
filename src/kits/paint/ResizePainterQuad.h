#pragma once

#include <memory>

#include "engine/graphics/Mesh.h"
#include "engine/scene/Component.h"

namespace Tovan {

/// Fits what shows a painter's canvas to the painter's quad, width × 0.01 by height × 0.01 units around the object
/// (see `Mesh::Quad`): the object's `SpriteView`, which then stretches the canvas over it, or its `MeshFilter`, and its
/// `MeshCollider` if it has one. Once, when the scene starts.
class ResizePainterQuad : public Component {
public:
    /// Made at the start, not saved with the scene.
    const std::shared_ptr<Mesh>& Quad() const { return _quad; }

    void Start() override;

private:
    std::shared_ptr<Mesh> _quad;

    COMPONENT(ResizePainterQuad)
};

}  // namespace Tovan
