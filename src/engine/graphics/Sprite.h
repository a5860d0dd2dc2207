#pragma once

#include "engine/core/Rect.h"
#include "engine/graphics/Texture.h"

/// The margins of a sprite that keep their size when it is drawn sliced or tiled, in units.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// A part of a sprite, in its local units.
struct SpritePart {
    Rect area;
    /// Every pixel of it is opaque.
    bool isSolid = false;
};

/// A picture with a size in design units and a pivot. Its local space has the pivot at the origin, y up.
class Sprite {
public:
    /// Over the whole texture, one unit to the pixel. `pivot` runs from (0, 0) at the bottom left to (1, 1).
    static Asset<Sprite> Create(Asset<Texture> texture, Vec2 pivot = {0.5f, 0.5f});
    /// "X#group".
    static std::shared_ptr<Sprite> Load(const std::string& name);

    /// The group's id; empty for a sprite made in code.
    const std::string& Name() const { return _name; }
    Vec2 Size() const { return _bounds.Size(); }
    /// In units from the bottom left corner.
    Vec2 Pivot() const { return -_bounds.min; }
    /// Where the pivot lay in the drawing, in the SVG's own coordinates, y down.
    Vec2 PivotInDrawing() const { return _pivotInDrawing; }
    const Rect& Bounds() const { return _bounds; }
    /// The part of the bounds that has pixels.
    const Rect& TrimmedBounds() const { return _trimmed; }
    const SpriteBorder& Border() const { return _border; }

    /// Shared with the other sprites of its atlas page, unless it was baked `data-readable`.
    const Asset<Texture>& GetTexture() const { return _texture; }
    /// The texture coordinates of a local point within the trimmed bounds.
    Vec2 UvAt(Vec2 point) const { return _uv.min + (point - _trimmed.min) / _trimmed.Size() * _uv.Size(); }
    /// For a large sprite that is mostly empty or solid, the local rectangles that are worth drawing; else none.
    const std::vector<SpritePart>& Coverage() const { return _coverage; }

private:
    friend class Atlas;

    std::string _name;
    Asset<Texture> _texture;
    Rect _bounds;
    Rect _trimmed;
    Rect _uv{{0, 0}, {1, 1}};
    Vec2 _pivotInDrawing{0};
    SpriteBorder _border;
    std::vector<SpritePart> _coverage;
};
