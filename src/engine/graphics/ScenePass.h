#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/DrawOrder.h"

class SpriteMask;

/// Has everything in view draw itself into a list. Needs no knowledge of where the list is drawn.
class ScenePass {
public:
    /// The list is good until the next call, and until game code runs.
    const DrawList& Build(const CameraView& view, glm::ivec2 viewportSize);

private:
    void AddMasks();
    void Add(Drawable& drawable);
    uint8_t MaskBitsFor(const Drawable& drawable) const;

    DrawOrder _order;
    DrawList _list;
    Affine _worldToPixels;
    /// For each stencil bit in use, one of the masks that mark it.
    std::vector<const SpriteMask*> _masks;
};
