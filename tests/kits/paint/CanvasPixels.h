#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture.h"
#include "support/DrawingTest.h"

/// A round pen `size` pixels across: white within half of that from its middle, clear outside.
inline Asset<Texture> DiscPen(int size) {
    Bitmap disc(size, size, {0, 0, 0, 0});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (glm::distance(Vec2(x, y) + 0.5f, Vec2(size / 2.f)) < size / 2.f) disc.At(x, y) = WHITE;
        }
    }
    return Texture::Create(disc);
}

/// A pixel of a canvas, counted from the top left.
inline Color32 CanvasPixel(const RenderTexture& canvas, int x, int y) {
    const Bitmap pixels = canvas.Read();
    return pixels.At(x, pixels.Height() - 1 - y);
}
