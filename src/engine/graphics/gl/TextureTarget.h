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
    /// Directs drawing where it went before `Begin`, over the same area: a texture may first be made ready in the
    /// middle of the window's drawing.
    void End();

private:
    GpuTexture _texture;
    unsigned _framebuffer = 0;
    int _previousFramebuffer = 0;
    int _previousViewport[4] = {};
    bool _wasScissored = false;
};
