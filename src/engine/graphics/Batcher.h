#pragma once

#include <span>

#include "engine/core/Affine.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/DrawMode.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Vertex.h"

/// What a `Drawable` draws with. Positions are in its object's local space, and colours are multiplied by its tint.
/// A texture has to live until the frame is drawn; a null texture draws plain colour.
class Batcher {
public:
    Batcher(DrawList& list, const Affine& localToPixels, Color tint, const DrawState& state)
        : _list(list), _toPixels(localToPixels), _tint(tint), _state(state) {}

    /// At its own size, with its pivot at the origin of `placement`.
    void AddSprite(const Sprite& sprite, const Affine& placement = {}, Color color = {});
    /// Made to fill `box`, which `placement` then moves.
    void AddSprite(const Sprite& sprite, const Rect& box, DrawMode mode, const Affine& placement = {});
    void AddQuad(const Texture* texture, const Rect& box, const Rect& uv, Color color = {});
    /// Three indices to a triangle.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices);
    /// A regular grid that has been bent, row by row. It is drawn with no more triangles than its bends need.
    void AddGrid(const Texture* texture, std::span<const Vertex> vertices, int rowLength);

    /// From local space to the pixels of the camera's viewport.
    const Affine& LocalToPixels() const { return _toPixels; }

private:
    void AddRectangle(const Texture* texture, const Affine& toPixels, const Rect& box, const Rect& uv, Color color);
    /// Triangles of one tint. `isSolid` if every texel beneath them is opaque; `covers` if they fill the viewport.
    void AddPiece(const Texture* texture, std::span<const PixelVertex> triangles, bool isSolid, bool covers);
    Color32 Premultiplied(Color color) const;

    DrawList& _list;
    Affine _toPixels;
    Color _tint;
    DrawState _state;
};
