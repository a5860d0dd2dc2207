#pragma once

#include <optional>
#include <span>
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
    /// The texture's left edge meets its right edge on the surface, as round a lathe: what is painted over one edge
    /// goes on at the other.
    bool wrapsRound = false;

    /// A flat quad facing the camera, centred, `size` units across, with the whole texture on it.
    static Mesh Quad(Vec2 size);
    /// A surface turned about the vertical axis, as on a potter's wheel: `profile` gives (radius, height) from the
    /// bottom up, a radius of 0 closing the surface there. The texture's u runs once round, growing to the right on
    /// the side that faces the camera, with its seam at the back; v runs up the profile, by its length. Its faces
    /// are those seen from outside. It wraps round.
    static Mesh Lathe(std::span<const Vec2> profile, int segments);

    void RecalculateBounds();
    /// Each vertex gets the average of the faces around it, weighted by their area.
    void RecalculateNormals();
    /// The nearest hit of a ray (in the mesh's units) on either side of a triangle; none for a mesh without
    /// texture coordinates for every vertex, or with an index out of range.
    std::optional<MeshHit> Raycast(Vec3 origin, Vec3 direction) const;
};
