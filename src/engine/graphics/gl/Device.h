#pragma once

#include <optional>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/gl/GpuTexture.h"
#include "engine/graphics/gl/Shaders.h"
#include "engine/graphics/gl/StencilTarget.h"
#include "engine/graphics/gl/TextureTarget.h"

/// Turns draw lists into OpenGL calls on the current context. Main thread only.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// Fills the window: the list over `background` within `viewport`, and black around it.
    void Draw(const DrawList& list, glm::ivec2 windowSize, const PixelRect& viewport, Color32 background);
    /// Has the driver compile the usual ways of drawing, which would otherwise stall a frame in mid-play; once. It
    /// scribbles on the window, so call it before `Draw`.
    void WarmUp();
    Bitmap Read(glm::ivec2 windowSize);
    /// Clears a texture to a premultiplied colour, or draws a list over what it holds (all from `picture` when it is
    /// given); the window's drawing is left as it was.
    void Clear(TextureTarget& target, Color32 color);
    void DrawInto(TextureTarget& target, const DrawList& list, const GpuTexture* picture = nullptr);
    /// Its pixels, premultiplied, bottom row first.
    Bitmap Read(TextureTarget& target);
    /// Waits until everything is drawn.
    void Finish();

private:
    void Clear(const DrawList& list, glm::ivec2 windowSize, const PixelRect& viewport, Color32 background);
    void Upload(std::span<const Batch> batches);
    void DrawBatch(const Batch& batch, const GpuTexture& texture, int firstVertex, glm::vec2 viewportSize);
    /// A further picture of a program, on its own texture unit; white when there is none.
    void BindExtra(int unit, const Texture* texture);

    Shaders _shaders;
    unsigned _vertexBuffer = 0;
    unsigned _fullSampler = 0;
    unsigned _minifyingSampler = 0;
    std::optional<GpuTexture> _white;
    std::optional<StencilTarget> _stencilTarget;
    std::vector<PixelVertex> _vertices;
    bool _isWarm = false;
};
