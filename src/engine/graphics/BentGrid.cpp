#include "engine/graphics/BentGrid.h"

#include <algorithm>
#include <tuple>

namespace {

/// Opposite corners of a block of cells, in grid lines.
struct Block {
    glm::ivec2 from, to;
};

struct Edge {
    glm::ivec2 from, to;

    int Length() const { return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)); }
};

struct Grid {
    std::span<Vertex> vertices;
    int rowLength;

    uint16_t Index(glm::ivec2 point) const { return static_cast<uint16_t>(point.y * rowLength + point.x); }
    Vec2& At(glm::ivec2 point) const { return vertices[Index(point)].position; }

    /// Whether the block's two triangles put all its vertices about where they are.
    bool IsFlat(const Block& block, float tolerance) const {
        const Vec2 first = At(block.from), across = At({block.to.x, block.from.y}),
                   down = At({block.from.x, block.to.y}), last = At(block.to);
        const Vec2 step = 1.f / Vec2(block.to - block.from);
        for (int y = block.from.y; y <= block.to.y; ++y) {
            for (int x = block.from.x; x <= block.to.x; ++x) {
                const Vec2 share = Vec2(x - block.from.x, y - block.from.y) * step;
                const Vec2 drawn = share.x + share.y <= 1
                                       ? first + (across - first) * share.x + (down - first) * share.y
                                       : last + (down - last) * (1 - share.x) + (across - last) * (1 - share.y);
                const Vec2 error = drawn - At({x, y});
                if (glm::dot(error, error) > tolerance * tolerance) return false;
            }
        }
        return true;
    }

    /// Halves a block that is not flat, each way that it is more than a cell long. The halves of any block along
    /// one axis depend on its stretch of that axis alone, so two blocks' edges on one line either nest or do not
    /// overlap.
    void Split(const Block& block, float tolerance, std::vector<Block>& blocks) const {
        const glm::ivec2 size = block.to - block.from;
        if (size == glm::ivec2(1) || IsFlat(block, tolerance)) return blocks.push_back(block);
        const glm::ivec2 middle = block.from + (size + 1) / 2;
        const int xs[] = {block.from.x, size.x > 1 ? middle.x : block.to.x, block.to.x};
        const int ys[] = {block.from.y, size.y > 1 ? middle.y : block.to.y, block.to.y};
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                const Block half{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
                if (half.to.x > half.from.x && half.to.y > half.from.y) Split(half, tolerance, blocks);
            }
        }
    }

    /// Puts the vertices that lie inside an edge on the straight line between its ends, the longest edges first: a
    /// shorter edge on the same line has its ends on the longer one already.
    void Seal(const std::vector<Block>& blocks) const {
        std::vector<Edge> edges;
        for (const Block& block : blocks) {
            const glm::ivec2 across{block.to.x, block.from.y}, down{block.from.x, block.to.y};
            edges.insert(edges.end(), {{block.from, across}, {down, block.to}, {block.from, down}, {across, block.to}});
        }
        std::ranges::stable_sort(edges, std::greater{}, &Edge::Length);
        std::vector<bool> isSealed(vertices.size());
        for (const Edge& edge : edges) {
            const int length = edge.Length();
            const glm::ivec2 step = (edge.to - edge.from) / length;
            for (int i = 1; i < length; ++i) {
                const glm::ivec2 point = edge.from + step * i;
                if (isSealed[Index(point)]) continue;
                At(point) = glm::mix(At(edge.from), At(edge.to), static_cast<float>(i) / static_cast<float>(length));
                isSealed[Index(point)] = true;
            }
        }
    }
};

}  // namespace

std::vector<uint16_t> TriangulateBentGrid(std::span<Vertex> vertices, int rowLength, float tolerance) {
    const Grid grid{vertices, rowLength};
    const glm::ivec2 cells = glm::ivec2(rowLength, std::ssize(vertices) / rowLength) - 1;
    std::vector<Block> blocks;
    grid.Split({{0, 0}, cells}, tolerance, blocks);
    grid.Seal(blocks);

    // Row by row, as the cells lie, so that a part folded over itself overlaps in the same order at any bend.
    std::ranges::sort(blocks, [](const Block& one, const Block& other) {
        return std::tie(one.from.y, one.from.x) < std::tie(other.from.y, other.from.x);
    });
    std::vector<uint16_t> indices;
    for (const Block& block : blocks) {
        const uint16_t across = grid.Index({block.to.x, block.from.y}), down = grid.Index({block.from.x, block.to.y});
        indices.insert(indices.end(), {grid.Index(block.from), across, down, down, across, grid.Index(block.to)});
    }
    return indices;
}
