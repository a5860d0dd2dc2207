#pragma once

#include "engine/graphics/Drawable.h"

struct Mesh;

/// Which faces a `MeshRenderer` leaves out, by the number that a material's "_CullMode" holds.
enum class CullMode { Off = 0, Front = 1, Back = 2 };

/// Draws the mesh of its object's `MeshFilter`, turned in depth as the object and its parents are (see
/// `Transform::LocalToWorld3D`), with its material: its picture (see `Material::Picture`; plain colour without one),
/// and over it "_PaintTex" when the material has one, such as a render texture that is painted on. "_CullMode" leaves
/// out the faces that turn away from the camera (Back, the usual), those that face it (Front) or none (Off).
///
/// There is no depth buffer: the faces are drawn from the farthest to the nearest, which is exact wherever the faces
/// that it keeps do not cross one another, and the second picture is laid over the first, which is exact wherever
/// they do not overlap on screen, as for a closed convex mesh with its back faces culled.
///
///     - name: egg
///       MeshFilter: {lathe: [[0, -140], [104, 0], [0, 150]]}
///       MeshRenderer: {material: kits/egg, shading: 0.4, order: 5}
class MeshRenderer : public Drawable {
public:
    /// How much darker a face is that turns away from the light, which falls from the upper left and the front: 0
    /// lights every face alike, 1 leaves a face that turns fully away black.
    float shading = 0;

    Rect LocalBounds() const override;
    void Draw(Batcher& batcher) override;
    CullMode Culling() const;
    std::string CheckFields() const override;

private:
    const Mesh* FilterMesh() const;

    COMPONENT(MeshRenderer, shading)
};
