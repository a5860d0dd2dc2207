#pragma once

#include "engine/graphics/Texture.h"
#include "engine/ui/Graphic.h"

/// Shows a texture, such as a downloaded picture, in the object's rectangle; plain `color` when it has none.
class RawImage : public Graphic {
public:
    Asset<Texture> texture;
    /// The part of the texture that shows.
    Rect uvRect{{0, 0}, {1, 1}};

    Rect NativeRect() const override;
    void Draw(Batcher& batcher) override;

    COMPONENT(RawImage, texture, uvRect)
};
