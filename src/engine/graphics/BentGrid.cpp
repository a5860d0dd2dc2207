/*
 * Thins a bent grid to the lines that its shape needs, then covers the blocks between them with
 * two triangles each. It starts from the outline alone and measures each block with `IsFlat`; a
 * block that strays adds a line through `Halve`, and passes repeat until one adds none. Lines are
 * shared by the whole grid, so a line added for one block splits its neighbours too.
 */
#include "engine/graphics/BentGrid.h"

#include <algorithm>

namespace {

struct Grid {
    std::span<const Vertex> vertices;
    int rowLength;

    // Indices are 16 bits wide, so the grid may have at most 65,536 vertices.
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
                // The diagonal runs from `across` to `down`, where the shares add up to 1. The
                // indices below must split a block the same way, or the error measured here is not
                // the one drawn.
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

/// Adds the line halfway between two kept lines that are more than a cell apart.
bool Halve(std::vector<int>& lines, int from, int to) {
    // A single cell has no vertex but its corners, so it can stray only by rounding. Refusing to
    // split it lets the passes end.
    if (to - from < 2) return false;
    lines.push_back((from + to + 1) / 2);
    return true;
}

}  // namespace

std::vector<uint16_t> TriangulateBentGrid(std::span<const Vertex> vertices, int rowLength, float tolerance) {
    const Grid grid{vertices, rowLength};
    const int lastRow = static_cast<int>(std::ssize(vertices) / rowLength) - 1;
    // The kept grid lines, from the outline inwards: each block between them that strays is halved across its longer
    // side.
    std::vector<int> columns{0, rowLength - 1}, rows{0, lastRow};
    for (bool isHalved = true; isHalved;) {
        isHalved = false;
        // `Halve` appends to the lists during the pass, so the blocks are walked on copies.
        const std::vector<int> keptColumns = columns, keptRows = rows;
        for (size_t row = 0; row + 1 < keptRows.size(); ++row) {
            for (size_t column = 0; column + 1 < keptColumns.size(); ++column) {
                const glm::ivec2 from{keptColumns[column], keptRows[row]};
                const glm::ivec2 to{keptColumns[column + 1], keptRows[row + 1]};
                if (grid.IsFlat(from, to, tolerance)) continue;
                const glm::ivec2 size = to - from;
                isHalved |= size.x >= size.y ? Halve(columns, from.x, to.x) : Halve(rows, from.y, to.y);
            }
        }
        for (std::vector<int>* lines : {&columns, &rows}) {
            // Blocks side by side may ask for the same line, and appended lines are out of order.
            // A grid of one row or column also starts with its line twice; merged, it leaves no
            // block and no triangles.
            std::ranges::sort(*lines);
            lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
        }
    }

    std::vector<uint16_t> indices;
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        for (size_t column = 0; column + 1 < columns.size(); ++column) {
            const int left = columns[column], right = columns[column + 1], bottom = rows[row], top = rows[row + 1];
            const uint16_t across = grid.Index(right, bottom), down = grid.Index(left, top);
            indices.insert(indices.end(),
                           {grid.Index(left, bottom), across, down, down, across, grid.Index(right, top)});
        }
    }
    return indices;
}
