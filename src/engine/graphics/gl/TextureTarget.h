#pragma once

#include "engine/graphics/gl/GpuTexture.h"

/// A texture on the graphics card that is drawn into, through a framebuffer of its own. Main thread only; valid while
/// its context lasts.
class TextureTarget {
public:
    TextureTarget(int width, int height);
    TextureTarget(const TextureTarget&) = delete;
    TextureTarget& operator=(const TextureTarget&) = delete;
    ~TextureTarget();

    const GpuTexture& Texture() const { return _texture; }
    bool IsValid() const { return _texture.IsValid(); }
    /// Directs drawing here, over all of it.
    void Begin();
    /// Directs drawing to the window again.
    void End();

private:
    GpuTexture _texture;
    unsigned _framebuffer = 0;
};
