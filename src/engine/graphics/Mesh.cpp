/*
 * Builds simple meshes and answers where a ray meets one. `Quad` and `Lathe` fill in vertices,
 * texture coordinates and indices, then derive bounds and normals from them. Whoever changes the
 * vertices later has to call both `Recalculate` methods again, as nothing here does it for them.
 * `Raycast` works on the triangles directly and uses neither.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace {

/// Below this, a ray runs along a triangle's plane.
constexpr float PARALLEL = 1e-8f;

}  // namespace

Mesh Mesh::Quad(Vec2 size) {
    const float w = size.x / 2, h = size.y / 2;
    // Clockwise for a camera looking along +z, which makes the normals point at it: for size (2,
    // 2) the first cross product is (0, 0, −4).
    Mesh quad{.vertices = {{w, h, 0}, {w, -h, 0}, {-w, -h, 0}, {-w, h, 0}},
              .uv = {{1, 1}, {1, 0}, {0, 0}, {0, 1}},
              .triangles = {0, 1, 2, 2, 3, 0}};
    quad.RecalculateBounds();
    quad.RecalculateNormals();
    return quad;
}

Mesh Mesh::Lathe(std::span<const Vec2> profile, int segments) {
    Mesh lathe{.wrapsRound = true};
    if (profile.size() < 2 || segments < 3) return lathe;
    // The profile's length up to each point; `v` is its share of the whole, so lengths 0, 30 and
    // 100 give 0, 0.3 and 1.
    std::vector<float> along{0};
    for (size_t i = 1; i < profile.size(); ++i)
        along.push_back(along.back() + glm::distance(profile[i - 1], profile[i]));
    const int ring = segments + 1;  // the seam's column twice, once at u 0 and once at u 1
    for (size_t i = 0; i < profile.size(); ++i) {
        for (int j = 0; j < ring; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(segments);
            // u = 0.5 lies at the front, towards the camera (−z).
            const float angle = 2 * PI * (u - 0.75f);
            lathe.vertices.emplace_back(profile[i].x * std::cos(angle), profile[i].y, profile[i].x * std::sin(angle));
            // A profile whose points all coincide has no length to divide by.
            lathe.uv.emplace_back(u, along.back() > 0 ? along[i] / along.back() : 0);
        }
    }
    for (int i = 0; i + 1 < static_cast<int>(profile.size()); ++i) {
        for (int j = 0; j < segments; ++j) {
            // The quad's corners: a and b on the lower ring, d and c above them. With 32 segments
            // a ring has 33 vertices, so i 1 and j 2 give a 35, b 36, c 69, d 68.
            const int a = i * ring + j, b = a + 1, c = b + ring, d = a + ring;
            // Clockwise as seen from outside; a pole's half of the quad has no area.
            if (profile[i + 1].x > 0) lathe.triangles.insert(lathe.triangles.end(), {a, d, c});
            if (profile[i].x > 0) lathe.triangles.insert(lathe.triangles.end(), {c, b, a});
        }
    }
    lathe.RecalculateBounds();
    lathe.RecalculateNormals();
    return lathe;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = Vec3(0);
        return;
    }
    // Starts at a vertex rather than at zero, which would pull the origin into the box.
    boundsMin = boundsMax = vertices.front();
    for (const Vec3& vertex : vertices) {
        boundsMin = glm::min(boundsMin, vertex);
        boundsMax = glm::max(boundsMax, vertex);
    }
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    const int count = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;
        // Left at its full length, twice the triangle's area, which is what weights the average.
        const Vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (const int index : {a, b, c}) normals[index] += face;
    }
    for (Vec3& normal : normals) {
        // A vertex without a face of any area keeps a zero normal instead of becoming NaN.
        if (glm::length(normal) > 0) normal = glm::normalize(normal);
    }
}

std::optional<MeshHit> Mesh::Raycast(Vec3 origin, Vec3 direction) const {
    const int count = static_cast<int>(vertices.size());
    if (uv.size() != vertices.size()) return std::nullopt;
    std::optional<MeshHit> nearest;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // One bad index rejects the whole mesh, even after a hit, whereas `RecalculateNormals`
        // skips that triangle.
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) return std::nullopt;
        // Solves origin + t × direction = a + u × (b − a) + v × (c − a).
        const Vec3 ab = vertices[b] - vertices[a], ac = vertices[c] - vertices[a];
        const Vec3 across = glm::cross(direction, ac);
        const float determinant = glm::dot(ab, across);
        // The sign is ignored, so both sides of a triangle can be hit.
        if (std::abs(determinant) < PARALLEL) continue;
        const Vec3 fromA = origin - vertices[a];
        const float u = glm::dot(fromA, across) / determinant;
        if (u < 0 || u > 1) continue;
        const Vec3 up = glm::cross(fromA, ab);
        const float v = glm::dot(direction, up) / determinant;
        if (v < 0 || u + v > 1) continue;
        const float t = glm::dot(ac, up) / determinant;
        // Drops hits behind the origin; of equally near ones the first triangle stays.
        if (t < 0 || (nearest && t >= nearest->distance)) continue;
        nearest = MeshHit{.distance = t,
                          .point = origin + t * direction,
                          .textureCoord = (1 - u - v) * uv[a] + u * uv[b] + v * uv[c],
                          .triangle = static_cast<int>(i / 3)};
    }
    return nearest;
}
