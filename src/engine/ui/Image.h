#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

enum class ImageType {
    /// Stretched over the rectangle.
    Simple,
    /// The sprite's border keeps its size. A fill amount below 1 shortens the image, round ends and all.
    Sliced,
    Tiled,
    /// Cut off at the fill amount.
    Filled,
};

/// Shows a sprite in the object's rectangle, or plain `color` when it has none.
class Image : public Graphic {
public:
    Asset<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;

    float FillAmount() const { return Clamp01(_fillAmount); }
    /// Clamps it to the range from 0 to 1.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// The middle of a straight fill's growing edge, in the world.
    Vec2 FillFront() const;
    /// The amount that brings that edge to a world point.
    float FillAmountAt(Vec2 point) const;

    Rect NativeRect() const override { return sprite ? sprite->Bounds() : Rect{}; }
    void Draw(Batcher& batcher) override;

private:
    ImageFill Fill() const { return {fillMethod, fillOrigin, fillClockwise, FillAmount()}; }
    void DrawFilled(Batcher& batcher) const;

    float _fillAmount = 1;

    COMPONENT(Image, sprite, type, fillMethod, fillOrigin, fillClockwise, _fillAmount, SetFillAmount)
};
