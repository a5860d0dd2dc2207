#pragma once

#include "engine/graphics/DrawMode.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

/// Shows a sprite with its pivot on the object's position.
class SpriteView : public Drawable {
public:
    Asset<Sprite> sprite;
    DrawMode drawMode = DrawMode::Simple;
    /// What a sliced or tiled sprite fills, in units. A simple one keeps its own size.
    Vec2 size{0};
    /// Mirror the picture about its pivot, and not the object's children.
    bool flipX = false;
    bool flipY = false;

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { size = newSize; }

    Rect LocalBounds() const override;
    void Draw(Batcher& batcher) override;
    std::string CheckFields() const override;

private:
    Rect Box() const;
    Affine Flip() const;

    COMPONENT(SpriteView, sprite, drawMode, size, flipX, flipY)
};
