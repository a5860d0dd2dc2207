/*
 * Draws a 3D mesh through the flat batcher, doing on the processor what depth would need. `Draw`
 * takes the vertices to the world, drops culled faces, sorts the rest from far to near so that
 * nearer ones paint over them, and bakes the light into vertex colours. The points then go back
 * into the object's 2D space, because the batcher applies that transform itself.
 */
#include "engine/graphics/MeshRenderer.h"

#include <algorithm>
#include <array>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/graphics/Batcher.h"
#include "engine/graphics/MeshFilter.h"

namespace {

/// Towards the light, in the world: from the upper left, in front of the scene.
const Vec3 TOWARDS_LIGHT = glm::normalize(Vec3{-0.45f, 0.6f, -0.66f});
/// Each picture is drawn in one call of 16-bit indices.
constexpr size_t MAX_CORNERS = 65535;

struct Face {
    std::array<int, 3> corners;
    // The sum of the corners' z; it is only compared, so it need not be divided by 3.
    float depth;
    bool isBack;
};

}  // namespace

const Mesh* MeshRenderer::FilterMesh() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter && filter->mesh ? filter->mesh.get() : nullptr;
}

CullMode MeshRenderer::Culling() const {
    const float mode = material ? material->GetFloat("_CullMode", static_cast<float>(CullMode::Back)) : 2.f;
    // Halfway thresholds turn the stored float into a mode: below 0.5 is off, 1 is front, and 1.5
    // or more is back.
    return mode < 0.5f ? CullMode::Off : (mode < 1.5f ? CullMode::Front : CullMode::Back);
}

Rect MeshRenderer::LocalBounds() const {
    const Mesh* mesh = FilterMesh();
    if (!mesh || mesh->vertices.empty()) return {};
    // From the vertices themselves, which a turn in depth moves across the plane.
    const glm::mat4 toWorld = object->LocalToWorld3D();
    const Affine toLocal = object->LocalToWorld().Inverse();
    // Begins as a point on the first vertex, so that the object's origin is not included by
    // accident.
    Rect bounds = Rect::FromCenter(toLocal.Point(Vec2(toWorld * Vec4(mesh->vertices.front(), 1))), Vec2(0));
    for (const Vec3& vertex : mesh->vertices) bounds = bounds.Including(toLocal.Point(Vec2(toWorld * Vec4(vertex, 1))));
    return bounds;
}

void MeshRenderer::Draw(Batcher& batcher) {
    const Mesh* mesh = FilterMesh();
    if (!mesh) return;
    const auto count = static_cast<int>(mesh->vertices.size());
    const glm::mat4 toWorld = object->LocalToWorld3D();
    // The inverse transpose keeps normals at right angles to their surface under uneven scale:
    // stretching x by 2 halves a normal's x.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    // A mirroring transform reverses the order in which corners run, so the test for back faces
    // has to be reversed as well.
    const bool mirrors = glm::determinant(glm::mat3(toWorld)) < 0;
    const Affine toLocal = object->LocalToWorld().Inverse();
    std::vector<Vec3> world;
    world.reserve(mesh->vertices.size());
    for (const Vec3& vertex : mesh->vertices) world.emplace_back(toWorld * Vec4(vertex, 1));

    // The camera looks along +z, and a face is seen from the front when its corners run clockwise.
    const CullMode culling = Culling();
    std::vector<Face> faces;
    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        const std::array<int, 3> corners{mesh->triangles[i], mesh->triangles[i + 1], mesh->triangles[i + 2]};
        // One index out of range and nothing of the mesh is drawn.
        if (std::ranges::any_of(corners, [count](int corner) { return corner < 0 || corner >= count; })) return;
        const Vec3 &a = world[corners[0]], &b = world[corners[1]], &c = world[corners[2]];
        // Corners (0, 0), (0, 1), (1, 0) run clockwise and give −1: a front face, unless mirrored.
        const bool isBack = (Cross(Vec2(b - a), Vec2(c - a)) > 0) != mirrors;
        if ((culling == CullMode::Back && isBack) || (culling == CullMode::Front && !isBack)) continue;
        faces.push_back({corners, a.z + b.z + c.z, isBack});
    }
    // Stable, so faces of equal depth keep the mesh's order.
    std::ranges::stable_sort(faces, std::greater{}, &Face::depth);

    const bool hasUv = mesh->uv.size() == mesh->vertices.size();
    const bool hasNormals = mesh->normals.size() == mesh->vertices.size();
    std::vector<Vertex> corners;
    corners.reserve(std::min(faces.size() * 3, MAX_CORNERS));
    for (const Face& face : faces) {
        // 21845 triangles fill the limit exactly; faces after that are left out.
        if (corners.size() + 3 > MAX_CORNERS) break;
        const Vec3 faceNormal = glm::cross(world[face.corners[1]] - world[face.corners[0]],
                                           world[face.corners[2]] - world[face.corners[0]]);
        for (const int index : face.corners) {
            Vec3 normal = hasNormals ? turnNormal * mesh->normals[index] : faceNormal;
            // A back face is lit on the side that is seen.
            if (face.isBack) normal = -normal;
            const float length = glm::length(normal);
            // A normal without length cannot be divided by it, and counts as fully lit.
            const float light = length > 0 ? std::max(0.f, glm::dot(normal / length, TOWARDS_LIGHT)) : 1.f;
            // Squared, so that only the faces that turn well away from the light grow dark.
            const float brightness = 1 - shading * (1 - light) * (1 - light);
            // Corners are not shared between faces, since a vertex can be lit differently in each.
            corners.push_back({toLocal.Point(Vec2(world[index])), hasUv ? mesh->uv[index] : Vec2(0),
                               Color{brightness, brightness, brightness, 1}});
        }
    }
    std::vector<uint16_t> indices(corners.size());
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint16_t>(i);

    const Texture* picture = material ? material->Picture() : nullptr;
    batcher.AddTriangles(picture, corners, indices);
    if (const Asset<Texture> paint = material ? material->GetTexture("_PaintTex") : nullptr) {
        // Added second, so the paint lies over the picture on the same triangles.
        batcher.AddTriangles(paint.get(), corners, indices);
    }
}

std::string MeshRenderer::CheckFields() const {
    // Within this range the brightness stays between 0 and 1.
    return shading >= 0 && shading <= 1 ? "" : "shading lies between 0 and 1";
}
