#pragma once

#include <memory>
#include <span>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/Vertex.h"

class TextureTarget;

/// A picture held and drawn into on the graphics card: pictures are painted or rubbed away on it with the blend
/// factors of their state, and nothing is read back unless asked. Its pixels are measured from the top left, rows
/// growing downwards, over 0 … width by 0 … height; a texture coordinate (u, v) lies at (u × width, height − v ×
/// height). It holds nothing, and draws nothing, while there is no window; when the graphics card's context is lost,
/// it starts again clear. Main thread only.
class RenderTexture {
public:
    /// Both sides at least 1 pixel.
    RenderTexture(int width, int height);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Every pixel becomes `color`.
    void Clear(Color color);
    /// Three vertices to a triangle, in this texture's pixels; colours as in a `Vertex`, not premultiplied.
    void Draw(const DrawState& state, std::span<const Vertex> triangles);
    /// A strip: each vertex after the first two closes a triangle with the two before it.
    void DrawStrip(const DrawState& state, std::span<const Vertex> strip);
    /// Four vertices to a quad, corners in order around it.
    void DrawQuads(const DrawState& state, std::span<const Vertex> quads);
    /// Its whole picture drawn over this one's at full size, with `state`'s blend factors.
    void Draw(const RenderTexture& other, DrawState state, Color tint = Color::WHITE);
    /// Its pixels, bottom row first and not premultiplied, for tests and tools; empty without a window.
    Bitmap Read() const;

    /// For drawing; null without a window.
    const TextureTarget* Target() const;

private:
    TextureTarget* Ready() const;

    int _width, _height;
    mutable std::unique_ptr<TextureTarget> _target;
};
