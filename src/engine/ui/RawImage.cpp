/*
 * Draws the chosen part of a texture as one quad over the object's local bounds.
 */
#include "engine/ui/RawImage.h"

#include "engine/graphics/Batcher.h"

Rect RawImage::NativeRect() const {
    return texture ? Rect::FromCenter({0, 0}, texture->Size() * uvRect.Size()) : Rect{};
}

void RawImage::Draw(Batcher& batcher) {
    batcher.AddQuad(texture.get(), LocalBounds(), uvRect);
}
