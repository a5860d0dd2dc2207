/*
 * Turns sprites, quads, grids and triangle lists into triangles in screen pixels with
 * premultiplied colours, and passes them to `_list` with a draw state. Rectangles and sprite parts
 * end in `AddPiece`, which turns blending off where nothing can show through and reports pieces
 * that cover the viewport. `AddTriangles`, which also serves grids, keeps the current state's
 * blending. `_toPixels`, `_tint` and `_state` apply to whatever is added while they are set.
 */
#include "engine/graphics/Batcher.h"

#include <algorithm>
#include <array>

#include "engine/graphics/BentGrid.h"

namespace {

/// At more than two texels to the pixel each way, plain filtering starts to skip texels.
constexpr float MINIFIED_TEXELS_PER_PIXEL = 4;
/// How far a grid may stray from its true shape, in pixels.
constexpr float GRID_TOLERANCE = 0.7f;
// Counted along one axis; a middle that needs more tiles is stretched as a single span.
constexpr float MOST_TILES = 256;
/// A pixel belongs to the triangle that holds its centre.
constexpr float COVER_SLACK = 0.49f;

/// A stretch of one axis of a box, and the stretch of the sprite that fills it.
struct Span {
    float from, to;
    float sourceFrom, sourceTo;
};

// Splits one axis into its two borders and the middle between them. A box from 0 to 100 filled
// from a source of 0 to 30 with borders of 10 gives 0 to 10, 90 to 100 and a middle of 10 to 90,
// which either stretches the source's 10 to 20 or repeats it 8 times.
std::vector<Span> Cut(const Span& whole, float lowBorder, float highBorder, bool isTiled) {
    // Borders that do not fit shrink together.
    const float borders = lowBorder + highBorder;
    // A box 10 wide with two borders of 10 has a fit of 0.5: each border gets 5 and the middle is
    // empty.
    const float fit = borders > 0 ? std::min((whole.to - whole.from) / borders, 1.f) : 1;
    const Span middle{whole.from + lowBorder * fit, whole.to - highBorder * fit, whole.sourceFrom + lowBorder,
                      whole.sourceTo - highBorder};
    std::vector<Span> spans{{whole.from, middle.from, whole.sourceFrom, middle.sourceFrom},
                            {middle.to, whole.to, middle.sourceTo, whole.sourceTo}};
    const float tile = middle.sourceTo - middle.sourceFrom;
    const float tiles = (middle.to - middle.from) / tile;
    // When the borders use up the whole source, `tile` is 0 and `tiles` is infinite or NaN. Both
    // fail this test, so the loop below never runs on them.
    if (isTiled && tiles >= 0 && tiles <= MOST_TILES) {
        for (int i = 0; i < tiles; ++i) {
            // With 2.5 tiles the third is cut off at `middle.to` and takes only half of the
            // source, so it is not squeezed.
            const float from = middle.from + i * tile, to = std::min(middle.from + (i + 1) * tile, middle.to);
            spans.push_back({from, to, middle.sourceFrom, middle.sourceFrom + (to - from)});
        }
    } else {
        spans.push_back(middle);
    }
    // Drops borders of width 0 and a middle that the borders have used up.
    std::erase_if(spans, [](const Span& span) { return span.to <= span.from; });
    return spans;
}

Rect UvOf(const Sprite& sprite, const Rect& part) {
    return {sprite.UvAt(part.min), sprite.UvAt(part.max)};
}

bool IsUpright(const Affine& map) {
    return map.x.y == 0 && map.y.x == 0;
}

bool IsMinified(const Texture* texture, std::span<const PixelVertex> triangles) {
    const Vec2 size = texture ? texture->ReducibleSize() : Vec2(0);
    float texels = 0, pixels = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const PixelVertex &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
        // Both sums hold twice the area, so the factor cancels out. A picture of 100 by 100 texels
        // on 40 by 40 pixels counts as minified, 10000 against 6400; on 50 by 50 it does not.
        // Without a texture the texels stay 0 and the answer is no.
        texels += std::abs(Cross(b.uv - a.uv, c.uv - a.uv)) * size.x * size.y;
        pixels += std::abs(Cross(b.position - a.position, c.position - a.position));
    }
    return texels > MINIFIED_TEXELS_PER_PIXEL * pixels;
}

bool Covers(const Rect& pixels, Vec2 viewportSize) {
    // An edge at 0.4 still covers the first pixel, whose centre lies at 0.5. The test is for the
    // box itself, so callers use it only for upright shapes.
    const Rect reach = pixels.Expanded(Vec2(COVER_SLACK));
    return reach.Contains({0, 0}) && reach.Contains(viewportSize);
}

/// Two triangles, counter-clockwise from the bottom left.
std::array<PixelVertex, 6> Corners(const Affine& toPixels, const Rect& box, const Rect& uv, Color32 tint) {
    const PixelVertex bottomLeft{toPixels.Point(box.min), uv.min, tint};
    const PixelVertex bottomRight{toPixels.Point({box.max.x, box.min.y}), {uv.max.x, uv.min.y}, tint};
    const PixelVertex topRight{toPixels.Point(box.max), uv.max, tint};
    const PixelVertex topLeft{toPixels.Point({box.min.x, box.max.y}), {uv.min.x, uv.max.y}, tint};
    return {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft};
}

}  // namespace

void Batcher::AddSprite(const Sprite& sprite, const Affine& placement, Color color) {
    const Affine toPixels = _toPixels * placement;
    // Turned, the blocks of the coverage would show cracks where their corners meet.
    if (sprite.Coverage().empty() || !IsUpright(toPixels)) {
        const Rect& whole = sprite.TrimmedBounds();
        return AddRectangle(sprite.GetTexture().get(), toPixels, whole, UvOf(sprite, whole), color);
    }
    // Each kind of part is one piece, so that a large picture stays large in the eyes of the draw list.
    std::vector<PixelVertex> solid, blended;
    bool covers = false;
    const Color32 tint = Premultiplied(color);
    for (const SpritePart& part : sprite.Coverage()) {
        const auto corners = Corners(toPixels, part.area, UvOf(sprite, part.area), tint);
        std::vector<PixelVertex>& into = part.isSolid ? solid : blended;
        into.insert(into.end(), corners.begin(), corners.end());
        // One solid part has to cover the viewport by itself; parts that do so only together are
        // not noticed.
        covers |= part.isSolid && Covers(toPixels.Bounds(part.area), _list.ViewportSize());
    }
    AddPiece(sprite.GetTexture().get(), solid, true, covers);
    AddPiece(sprite.GetTexture().get(), blended, false, false);
}

void Batcher::AddSprite(const Sprite& sprite, const Rect& box, DrawMode mode, const Affine& placement) {
    const Rect& source = sprite.Bounds();
    const SpriteBorder& border = sprite.Border();
    const bool isTiled = mode == DrawMode::Tiled;
    const bool hasBorder = border.left + border.bottom + border.right + border.top > 0;
    if (!isTiled && (mode == DrawMode::Simple || !hasBorder)) {
        const Vec2 scale = box.Size() / source.Size();
        // Puts the corner of the source on the corner of the box. A source from -10 to 10 in a box
        // from 0 to 40 has a scale of 2 and an offset of 20. Going through the other overload lets
        // the sprite's coverage be used.
        return AddSprite(sprite, placement * Affine::From(box.min - source.min * scale, 0, scale));
    }

    const Affine toPixels = _toPixels * placement;
    const auto columns = Cut({box.min.x, box.max.x, source.min.x, source.max.x}, border.left, border.right, isTiled);
    const auto rows = Cut({box.min.y, box.max.y, source.min.y, source.max.y}, border.bottom, border.top, isTiled);
    const Rect& trimmed = sprite.TrimmedBounds();
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            // Only tiles can have been trimmed, and those are drawn at their own size.
            const Rect part{{column.sourceFrom, row.sourceFrom}, {column.sourceTo, row.sourceTo}};
            const Rect kept{trimmed.ClosestPoint(part.min), trimmed.ClosestPoint(part.max)};
            // If a tile of 0 to 20 is trimmed to 4 to 18, the cell moves in by 4 at the low edge
            // and 2 at the high one. A tile wholly in the trimmed margin shrinks to nothing and is
            // skipped.
            const Rect cell{Vec2(column.from, row.from) + (kept.min - part.min),
                            Vec2(column.to, row.to) + (kept.max - part.max)};
            if (!cell.IsEmpty()) AddRectangle(sprite.GetTexture().get(), toPixels, cell, UvOf(sprite, kept), {});
        }
    }
}

void Batcher::AddQuad(const Texture* texture, const Rect& box, const Rect& uv, Color color) {
    AddRectangle(texture, _toPixels, box, uv, color);
}

void Batcher::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                           std::span<const uint16_t> indices) {
    std::vector<PixelVertex> triangles;
    triangles.reserve(indices.size());
    Color color;
    Color32 premultiplied = Premultiplied(color);
    // Leftover indices that make no whole triangle are ignored: of 8, the first 6 count.
    for (const uint16_t index : indices.first(indices.size() / 3 * 3)) {
        // Thrown before anything reaches `_list`, so a bad index leaves no half-added mesh.
        if (index >= vertices.size()) throw std::out_of_range("a triangle names a vertex that is not there");
        const Vertex& vertex = vertices[index];
        // Neighbouring vertices often share a colour, so the last result is kept until the colour
        // changes.
        if (vertex.color != color) premultiplied = Premultiplied(color = vertex.color);
        triangles.push_back({_toPixels.Point(vertex.position), vertex.uv, premultiplied});
    }

    DrawState state = _state;
    state.texture = texture;
    _list.Add(state, triangles, IsMinified(texture, triangles));
}

void Batcher::AddGrid(const Texture* texture, std::span<const Vertex> vertices, int rowLength) {
    const float scale = std::max(glm::length(_toPixels.x), glm::length(_toPixels.y));
    // The grid is still in its own units here, so the tolerance is converted from pixels: at a
    // scale of 2 it is 0.35. The longer axis gives the stricter value.
    const std::vector<uint16_t> indices = TriangulateBentGrid(vertices, rowLength, GRID_TOLERANCE / scale);
    AddTriangles(texture, vertices, indices);
}

void Batcher::AddRectangle(const Texture* texture, const Affine& toPixels, const Rect& box, const Rect& uv,
                           Color color) {
    const auto triangles = Corners(toPixels, box, uv, Premultiplied(color));
    // The bounds of a turned rectangle reach beyond it, so only an upright one can count as
    // covering.
    AddPiece(texture, triangles, false, IsUpright(toPixels) && Covers(toPixels.Bounds(box), _list.ViewportSize()));
}

void Batcher::AddPiece(const Texture* texture, std::span<const PixelVertex> triangles, bool isSolid, bool covers) {
    if (triangles.empty()) return;
    DrawState state = _state;
    state.texture = texture;
    const bool isMinified = IsMinified(texture, triangles);
    // The reduced levels of a solid part mix in what lies around it.
    const bool hasOpaqueTexels = !texture || texture->IsOpaque() || (isSolid && !isMinified);
    // Checking the first vertex is enough, as all the corners of a piece carry the same tint. Any
    // state other than the default keeps its own blending.
    if (_state == DrawState{} && triangles.front().color.a == 255 && hasOpaqueTexels) {
        state.destination = BlendFactor::Zero;
        // A piece that blends is not reported even if it fills the viewport, because what lies
        // beneath still shows.
        if (covers) _list.Cover();
    }
    _list.Add(state, triangles, isMinified);
}

Color32 Batcher::Premultiplied(Color color) const {
    const Color tinted = color * _tint;
    const float alpha = Clamp01(tinted.a);
    // Clamped before multiplying, so that no channel exceeds the alpha: a red of 2 at alpha 0.5
    // becomes 0.5, not 1.
    return ToColor32({Clamp01(tinted.r) * alpha, Clamp01(tinted.g) * alpha, Clamp01(tinted.b) * alpha, alpha});
}
