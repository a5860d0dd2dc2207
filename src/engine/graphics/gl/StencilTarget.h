#pragma once

#include <glm/vec2.hpp>

/// A colour buffer with a stencil buffer. The window has none, so the rare frames with masks are drawn here and copied.
class StencilTarget {
public:
    explicit StencilTarget(glm::ivec2 size);
    StencilTarget(const StencilTarget&) = delete;
    StencilTarget& operator=(const StencilTarget&) = delete;
    ~StencilTarget();

    glm::ivec2 Size() const { return _size; }
    /// Directs drawing here and wipes all marks.
    void Begin();
    /// Copies the picture to the window and directs drawing there again.
    void End();

private:
    glm::ivec2 _size;
    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _stencil = 0;
};
