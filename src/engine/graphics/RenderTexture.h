#pragma once

#include <memory>
#include <span>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/Vertex.h"

class Material;
class TextureTarget;

/// A picture held and drawn into on the graphics card: pictures are painted or rubbed away on it with the blend
/// factors of their state, and nothing is read back unless asked. Its pixels are measured from the top left, rows
/// growing downwards, over 0 … width by 0 … height; a texture coordinate (u, v) lies at (u × width, height − v ×
/// height). While there is no window it draws nothing and keeps only the colour it was last cleared to; it starts in
/// that colour when a window opens, and again when the graphics card's context is lost, so that a cover laid before
/// the window opened is there to rub away. Main thread only.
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
    /// Two vertices to a line, drawn as a quad `width` pixels across (the renderer draws triangles only), its colour
    /// and texture coordinates running from one end to the other.
    void DrawLines(const DrawState& state, std::span<const Vertex> lines, float width = 1);
    /// Its whole picture drawn over this one's at full size, with `state`'s blend factors.
    void Draw(const RenderTexture& other, DrawState state, Color tint = Color::WHITE);

    /// The same with a material's state, its tint multiplying the vertices' colours, and `picture`, or else the
    /// material's own (see `Material::Picture`).
    void DrawWith(const Material& material, std::span<const Vertex> triangles, const Texture* picture = nullptr);
    void DrawStripWith(const Material& material, std::span<const Vertex> strip);
    void DrawQuadsWith(const Material& material, std::span<const Vertex> quads);
    void DrawWith(const RenderTexture& other, const Material& material);
    /// Its pixels, bottom row first and not premultiplied, for tests and tools; empty without a window.
    Bitmap Read() const;

    /// For drawing; null without a window.
    const TextureTarget* Target() const;

private:
    TextureTarget* Ready() const;

    int _width, _height;
    /// Premultiplied; what a new target starts as.
    Color32 _cleared{0, 0, 0, 0};
    mutable std::unique_ptr<TextureTarget> _target;
};
