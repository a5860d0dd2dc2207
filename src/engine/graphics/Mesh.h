#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

/// Where a ray meets a mesh.
struct MeshHit {
    /// Along the ray, in lengths of its direction.
    float distance = 0;
    Vec3 point{0};
    /// Interpolated across the triangle that was hit.
    Vec2 textureCoord{0};
    /// Of the triangle's first index in `Mesh::triangles`, divided by 3.
    int triangle = 0;
};

/// Triangles in 3D with texture coordinates, in the units of the object that holds them.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    /// Three indices into `vertices` to a triangle.
    std::vector<int> triangles;
    /// One to a vertex, from `RecalculateNormals`.
    std::vector<Vec3> normals;
    Vec3 boundsMin{0}, boundsMax{0};

    /// A flat quad facing the camera, centred, `size` units across, with the whole texture on it.
    static Mesh Quad(Vec2 size);

    void RecalculateBounds();
    /// Each vertex gets the average of the faces around it, weighted by their area.
    void RecalculateNormals();
    /// The nearest hit of a ray (in the mesh's units) on either side of a triangle; none for a mesh without
    /// texture coordinates for every vertex, or with an index out of range.
    std::optional<MeshHit> Raycast(Vec3 origin, Vec3 direction) const;
};
