/*
 * Draws a sprite at its own size or over a box of a given size. Bounds and drawing use the same
 * flip, a negative scale about the pivot, so they agree.
 */
#include "engine/graphics/SpriteView.h"

#include "engine/graphics/Batcher.h"

Rect SpriteView::LocalBounds() const {
    return sprite ? Flip().Bounds(Box()) : Rect();
}

void SpriteView::Draw(Batcher& batcher) {
    if (drawMode == DrawMode::Simple) return batcher.AddSprite(*sprite, Flip());
    batcher.AddSprite(*sprite, Box(), drawMode, Flip());
}

std::string SpriteView::CheckFields() const {
    const bool isSizeIgnored = drawMode == DrawMode::Simple && size != Vec2(0);
    return isSizeIgnored ? "a size needs the drawMode Sliced or Tiled" : "";
}

Rect SpriteView::Box() const {
    if (drawMode == DrawMode::Simple) return sprite->Bounds();
    // The pivot keeps its share of the box: pivot (50, 25) in a 100 x 50 sprite, with size (300,
    // 100), gives the corner (-150, -50).
    return Rect::FromCorner(-sprite->Pivot() / sprite->Size() * size, size);
}

Affine SpriteView::Flip() const {
    return Affine::From({0, 0}, 0, {flipX ? -1 : 1, flipY ? -1 : 1});
}
