#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawState.h"

/// A corner of a triangle as the graphics card gets it.
struct PixelVertex {
    /// In pixels from the bottom left of the viewport.
    glm::vec2 position;
    glm::vec2 uv;
    /// Premultiplied.
    Color32 color;
};

/// One draw call.
struct Batch {
    DrawState state;
    /// Three to a triangle. There are no indices, because software rendering is at its fastest on a plain run of
    /// rectangles.
    std::vector<PixelVertex> vertices;
    glm::vec2 min, max;
    /// Some vertex is not white.
    bool isTinted;
    /// Something is drawn so small that it needs the texture's reduced levels.
    bool isMinified;
    /// Something covers much of the screen and does not need them.
    bool hasLargePiece;
};

/// The triangles of a frame, back to front, gathered into as few draw calls as give the same picture.
class DrawList {
public:
    void Begin(glm::ivec2 viewportSize);
    /// Adds the triangles of one picture, unless all are off screen.
    void Add(const DrawState& state, std::span<const PixelVertex> triangles, bool isMinified);
    /// Announces an opaque picture over the whole viewport: what was added so far is dropped, stencil marks apart.
    void Cover();

    bool IsCovered() const { return _isCovered; }
    bool UsesStencil() const;
    glm::vec2 ViewportSize() const { return _viewportSize; }
    std::span<const Batch> Batches() const { return {_batches.data(), _count}; }

private:
    Batch* FindBatchFor(const Batch& piece);
    Batch& OpenBatch(const Batch& piece);

    glm::vec2 _viewportSize{};
    /// Those past `_count` are kept for the sake of their memory.
    std::vector<Batch> _batches;
    size_t _count = 0;
    bool _isCovered = false;
};
