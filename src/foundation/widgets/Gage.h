#pragma once

#include "foundation/widgets/FillGage.h"

/// A gauge that builds its own images: a back, a fill and an icon.
class Gage : public FillGage {
public:
    /// Comes before anything else.
    void CreateGage();
    /// A full gauge holds 1.
    void AddGage(float amount, float duration = 1) { MoveFill(_fillGageImage, _targetPercent, amount, duration); }
    void SetAlpha(float alpha, float duration = 1);

private:
    Ref<Image> CreateImage(std::string name, Asset<Sprite> sprite, Vec2 position);

    Asset<Sprite> backGageSprite;
    /// Positions count from the bottom left of the gauge's rectangle.
    Vec2 backGagePos{656, 635};
    Asset<Sprite> fillGageSprite;
    Asset<Sprite> iconSprite;
    Vec2 iconPos{370, 639};

    Ref<Image> _backGageImage, _fillGageImage, _iconImage;
    // What holds the images above, kept for whoever lays the gauge out anew; the gauge itself needs only its images.
    Ref<SceneObject> _backGageObj, _fillGageObj, _IconObj;
    Ref<RectTransform> _backGageRect, _fillGageRect, _IconRect;
    float _targetPercent = 0;

    COMPONENT(Gage, backGageSprite, backGagePos, fillGageSprite, iconSprite, iconPos, CreateGage)
};
