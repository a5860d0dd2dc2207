#include "engine/graphics/BentGrid.h"

#include <algorithm>

namespace {

/// How many cells each way to try to draw as one, the boldest first.
constexpr int STRIDES[] = {32, 8, 5, 3, 2};

/// Calls `visit(from, to)` with the opposite corners of each block of cells, until it returns false.
template <class Visit>
bool EachBlock(glm::ivec2 cells, int stride, Visit visit) {
    for (int y = 0; y < cells.y; y += stride) {
        for (int x = 0; x < cells.x; x += stride) {
            if (!visit(glm::ivec2(x, y), glm::min(glm::ivec2(x, y) + stride, cells))) return false;
        }
    }
    return true;
}

struct Grid {
    std::span<const Vertex> vertices;
    int rowLength;

    uint16_t Index(int x, int y) const { return static_cast<uint16_t>(y * rowLength + x); }
    Vec2 At(int x, int y) const { return vertices[Index(x, y)].position; }

    /// Whether the block's two triangles put all its vertices about where they are.
    bool IsFlat(glm::ivec2 from, glm::ivec2 to, float tolerance) const {
        const Vec2 first = At(from.x, from.y), across = At(to.x, from.y), down = At(from.x, to.y),
                   last = At(to.x, to.y);
        const Vec2 step = 1.f / Vec2(to - from);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vec2 share = Vec2(x - from.x, y - from.y) * step;
                const Vec2 drawn = share.x + share.y <= 1
                                       ? first + (across - first) * share.x + (down - first) * share.y
                                       : last + (down - last) * (1 - share.x) + (across - last) * (1 - share.y);
                const Vec2 error = drawn - At(x, y);
                if (glm::dot(error, error) > tolerance * tolerance) return false;
            }
        }
        return true;
    }
};

}  // namespace

std::vector<uint16_t> TriangulateBentGrid(std::span<const Vertex> vertices, int rowLength, float tolerance) {
    const Grid grid{vertices, rowLength};
    const glm::ivec2 cells = glm::ivec2(rowLength, std::ssize(vertices) / rowLength) - 1;
    const int* stride = std::find_if(std::begin(STRIDES), std::end(STRIDES), [&](int tried) {
        return EachBlock(cells, tried,
                         [&](glm::ivec2 from, glm::ivec2 to) { return grid.IsFlat(from, to, tolerance); });
    });

    std::vector<uint16_t> indices;
    EachBlock(cells, stride == std::end(STRIDES) ? 1 : *stride, [&](glm::ivec2 from, glm::ivec2 to) {
        const uint16_t across = grid.Index(to.x, from.y), down = grid.Index(from.x, to.y);
        indices.insert(indices.end(), {grid.Index(from.x, from.y), across, down, down, across, grid.Index(to.x, to.y)});
        return true;
    });
    return indices;
}
