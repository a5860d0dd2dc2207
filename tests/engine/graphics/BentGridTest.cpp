#include <set>

#include <gtest/gtest.h>

#include "engine/graphics/BentGrid.h"

namespace {

constexpr int COLUMNS = 12, ROWS = 6;

/// 12 x 6 cells of 10 units, sagging as a parabola from column `from` on, by a share of `bend` that grows from the
/// first row to the last with a `slope`: a chord over n cells of the sag misses it by about bend * n * n / 4.
std::vector<Vertex> Sagging(float bend, int from = 0, float slope = 0) {
    std::vector<Vertex> vertices;
    for (int y = 0; y <= ROWS; ++y) {
        for (int x = 0; x <= COLUMNS; ++x) {
            const float past = static_cast<float>(std::max(x - from, 0));
            const float share = 1 - slope + slope * static_cast<float>(y) / ROWS;
            vertices.push_back({{x * 10, y * 10 + share * bend * past * past}});
        }
    }
    return vertices;
}

float AreaOf(const std::vector<Vertex>& vertices, const std::vector<uint16_t>& indices) {
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec2 corner = vertices[indices[i]].position;
        const Vec2 a = vertices[indices[i + 1]].position - corner, b = vertices[indices[i + 2]].position - corner;
        area += (a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

}  // namespace

TEST(BentGridTest, KeepsOnlyTheLinesThatItsBendNeeds) {
    const auto triangleCount = [](float bend) {
        const std::vector<Vertex> vertices = Sagging(bend);
        const std::vector<uint16_t> indices = TriangulateBentGrid(vertices, COLUMNS + 1, 1);
        EXPECT_NEAR(AreaOf(vertices, indices), 120 * 60, 0.1f) << "the triangles cover the grid once";
        return indices.size() / 3;
    };
    EXPECT_EQ(triangleCount(0), 2u);
    EXPECT_EQ(triangleCount(0.1f), 2u * 2);
    // Each column sags as a whole, so the rows need not all be kept.
    const size_t hard = triangleCount(2);
    EXPECT_GE(hard, 2u * COLUMNS);
    EXPECT_LT(hard, 2u * COLUMNS * ROWS);
}

TEST(BentGridTest, LeavesNoCrackWhereLargeTrianglesMeetSmallOnes) {
    // Flat up to column 4, then sagging, the more the higher: the flat part and the lower rows are drawn with larger
    // triangles than the top of the bend.
    const std::vector<Vertex> vertices = Sagging(0.5f, 4, 1);
    const std::vector<uint16_t> indices = TriangulateBentGrid(vertices, COLUMNS + 1, 1);
    EXPECT_LT(indices.size() / 3, 2u * COLUMNS * ROWS);

    const std::set<uint16_t> corners(indices.begin(), indices.end());
    const auto cell = [](uint16_t index) { return glm::ivec2(index % (COLUMNS + 1), index / (COLUMNS + 1)); };
    for (size_t i = 0; i < indices.size(); ++i) {
        const uint16_t from = indices[i], to = indices[i % 3 == 2 ? i - 2 : i + 1];
        const glm::ivec2 a = cell(from), b = cell(to);
        if (a.x != b.x && a.y != b.y) continue;  // a diagonal passes no grid point
        for (const uint16_t corner : corners) {
            const glm::ivec2 c = cell(corner);
            const bool isInside = (a.x == b.x ? c.x == a.x && c.y > std::min(a.y, b.y) && c.y < std::max(a.y, b.y)
                                              : c.y == a.y && c.x > std::min(a.x, b.x) && c.x < std::max(a.x, b.x));
            if (!isInside) continue;
            const Vec2 along = vertices[to].position - vertices[from].position;
            const Vec2 off = vertices[corner].position - vertices[from].position;
            EXPECT_NEAR(along.x * off.y - along.y * off.x, 0, 1e-2f) << "a corner lies off an edge that passes it";
        }
    }
}
