/*
 * Checks the geometry that Mesh builds and the rays cast at it. Quad and Lathe fill the vertex,
 * texture coordinate and triangle lists, and Raycast reads those same lists back, so a test can
 * edit them by hand between building and casting. No window is opened, as the results are plain
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Mesh.h"

namespace {

void ExpectNear(Vec2 actual, Vec2 wanted) {
    EXPECT_NEAR(actual.x, wanted.x, 1e-5f);
    EXPECT_NEAR(actual.y, wanted.y, 1e-5f);
}

}  // namespace

TEST(MeshTest, AQuadCoversItsSizeWithTheWholeTexture) {
    // A canvas of 1024 x 768 pixels at a hundred to the unit.
    const Mesh quad = Mesh::Quad({10.24f, 7.68f});
    EXPECT_EQ(quad.vertices.front(), Vec3(5.12f, 3.84f, 0));
    EXPECT_EQ(quad.triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(quad.boundsMin, Vec3(-5.12f, -3.84f, 0));
    EXPECT_EQ(quad.boundsMax, Vec3(5.12f, 3.84f, 0));
    for (const Vec3& normal : quad.normals) EXPECT_EQ(normal, Vec3(0, 0, -1));
}

TEST(MeshTest, RayHitsGiveTheTextureCoordinateUnderThem) {
    const Mesh quad = Mesh::Quad({4, 2});
    struct Case {
        Vec3 origin, direction;
        std::optional<Vec2> wanted;
    };
    // u and v run from the lower left corner: a hit at (1.5, -0.5) on the 4 x 2 quad gives u =
    // (1.5 + 2) / 4 = 0.875 and v = (-0.5 + 1) / 2 = 0.25. The third ray comes from the other side
    // and meets a corner exactly, and still counts. The misses pass beside the quad, point away
    // from it and run parallel to it.
    const Case cases[] = {
        {{0, 0, -5}, {0, 0, 1}, Vec2(0.5f, 0.5f)}, {{1.5f, -0.5f, -5}, {0, 0, 1}, Vec2(0.875f, 0.25f)},
        {{-2, 1, 3}, {0, 0, -1}, Vec2(0, 1)},      {{2.1f, 0, -5}, {0, 0, 1}, std::nullopt},
        {{0, 0, -5}, {0, 0, -1}, std::nullopt},    {{0, 0, -5}, {1, 0, 0}, std::nullopt},
    };
    for (const Case& test : cases) {
        const std::optional<MeshHit> hit = quad.Raycast(test.origin, test.direction);
        ASSERT_EQ(hit.has_value(), test.wanted.has_value()) << test.origin.x << ", " << test.direction.z;
        if (hit) ExpectNear(hit->textureCoord, *test.wanted);
    }
}

TEST(MeshTest, TheNearestOfSeveralLayersIsHit) {
    Mesh layers = Mesh::Quad({2, 2});
    Mesh behind = Mesh::Quad({2, 2});
    for (Vec3& vertex : behind.vertices) vertex.z = 1;
    for (Vec2& coord : behind.uv) coord = Vec2(1) - coord;
    // The farther layer comes first, so the order of the list cannot decide.
    layers.vertices.insert(layers.vertices.begin(), behind.vertices.begin(), behind.vertices.end());
    layers.uv.insert(layers.uv.begin(), behind.uv.begin(), behind.uv.end());
    // The four vertices put in front move the near quad's own to 4 … 7, so its indices have to
    // follow. Without this both quads would use the far layer's vertices.
    for (int& index : layers.triangles) index += 4;
    layers.triangles.insert(layers.triangles.begin(), behind.triangles.begin(), behind.triangles.end());

    const std::optional<MeshHit> hit = layers.Raycast({0.5f, 0.5f, -3}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 3);
    // The far quad holds triangles 0 and 1. The point lies on the diagonal that 2 and 3 share, and
    // the earlier is reported. The far layer would give distance 4 and (0.25, 0.25).
    EXPECT_EQ(hit->triangle, 2);
    ExpectNear(hit->textureCoord, {0.75f, 0.75f});

    // The ray still crosses triangle 2, which is intact, yet one index past the eight vertices
    // makes the whole cast miss.
    layers.triangles.back() = 99;
    EXPECT_FALSE(layers.Raycast({0.5f, 0.5f, -3}, {0, 0, 1})) << "an index out of range";
}

TEST(MeshTest, ALatheTurnsItsProfileRoundFacingOutwardsWithItsTextureUnmirroredAtTheFront) {
    const Vec2 profile[] = {{0, -1}, {1, 0}, {0, 1}};
    const Mesh lathe = Mesh::Lathe(profile, 8);
    // Eight steps need nine columns of three points, since the first and last share their places
    // but not their u.
    EXPECT_EQ(lathe.vertices.size(), 27u) << "the seam's column twice";
    EXPECT_EQ(lathe.triangles.size(), 16u * 3) << "one triangle to each quad that meets a pole";
    EXPECT_EQ(lathe.boundsMin, Vec3(-1, -1, -1));
    EXPECT_EQ(lathe.boundsMax, Vec3(1, 1, 1));

    struct Case {
        Vec3 origin, direction;
        Vec2 textureCoord;
    };
    // From the front, the right, the left and above, a little beside the vertices; u grows to the right as the camera
    // sees it.
    const Case cases[] = {{{0.01f, 0.01f, -5}, {0, 0, 1}, {0.5f, 0.5f}},
                          {{5, 0.01f, 0.01f}, {-1, 0, 0}, {0.75f, 0.5f}},
                          {{-5, 0.01f, 0.01f}, {1, 0, 0}, {0.25f, 0.5f}},
                          {{0.01f, 5, 0.01f}, {0, -1, 0}, {0.5f, 1}}};
    for (const Case& test : cases) {
        const std::optional<MeshHit> hit = lathe.Raycast(test.origin, test.direction);
        ASSERT_TRUE(hit) << test.origin.x << ", " << test.origin.y;
        EXPECT_NEAR(hit->distance, 4, 0.05f);
        EXPECT_NEAR(hit->textureCoord.y, test.textureCoord.y, 0.01f);
        // u is not compared at the pole, where the columns run together.
        if (test.textureCoord.y < 1) EXPECT_NEAR(hit->textureCoord.x, test.textureCoord.x, 0.01f);
        // The first triangle that the ray meets faces it: the surface is seen from outside.
        const int* corners = &lathe.triangles[hit->triangle * 3];
        const Vec3 face = glm::cross(lathe.vertices[corners[1]] - lathe.vertices[corners[0]],
                                     lathe.vertices[corners[2]] - lathe.vertices[corners[0]]);
        EXPECT_LT(glm::dot(face, test.direction), 0);
    }
    EXPECT_TRUE(Mesh::Lathe(std::span(profile).first(1), 8).vertices.empty()) << "a profile of one point";
}
