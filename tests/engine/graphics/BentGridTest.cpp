#include <gtest/gtest.h>

#include "engine/graphics/BentGrid.h"

TEST(BentGridTest, KeepsOnlyTheLinesThatItsBendNeeds) {
    // 12 x 6 cells of 10 units, sagging as a parabola: a chord over n cells misses it by about bend * n * n / 4.
    const auto triangleCount = [](float bend) {
        std::vector<Vertex> vertices;
        for (int y = 0; y <= 6; ++y) {
            for (int x = 0; x <= 12; ++x) vertices.push_back({{x * 10, y * 10 + bend * x * x}});
        }
        const std::vector<uint16_t> indices = TriangulateBentGrid(vertices, 13, 1);
        float area = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec2 corner = vertices[indices[i]].position;
            const Vec2 a = vertices[indices[i + 1]].position - corner, b = vertices[indices[i + 2]].position - corner;
            area += (a.x * b.y - a.y * b.x) / 2;
        }
        EXPECT_NEAR(area, 120 * 60, 0.1f) << "the triangles cover the grid once";
        return indices.size() / 3;
    };
    EXPECT_EQ(triangleCount(0), 2u);
    EXPECT_EQ(triangleCount(0.1f), 2u * 3 * 2);
    EXPECT_EQ(triangleCount(2), 2u * 12 * 6);
}
