/*
 * Builds three child images in drawing order, then starts the watch for a full gauge. Later calls
 * work on those images, so `CreateGage` has to run first.
 */
#include "foundation/widgets/Gage.h"

#include "engine/tween/Animate.h"

void Gage::CreateGage() {
    _backGageImage = CreateImage("backGageObj", backGageSprite, backGagePos);
    // Shares the back's position, so the two lie on each other; `fillGagePos` does not exist.
    _fillGageImage = CreateImage("fillGageObj", fillGageSprite, backGagePos);
    _fillGageImage->type = ImageType::Filled;
    // Matches `_targetPercent`, which also starts at 0.
    _fillGageImage->SetFillAmount(0);
    _iconImage = CreateImage("IconObj", iconSprite, iconPos);
    _backGageObj = _backGageImage->object;
    _backGageRect = _backGageImage->GetRectTransform();
    _fillGageObj = _fillGageImage->object;
    _fillGageRect = _fillGageImage->GetRectTransform();
    _IconObj = _iconImage->object;
    _IconRect = _iconImage->GetRectTransform();
    StartRoutine(CheckFull(_fillGageImage));
}

void Gage::SetAlpha(float alpha, float duration) {
    // White replaces any tint the images had; only the alpha varies.
    const Color color = Color::WHITE.WithAlpha(alpha);
    for (const Ref<Image>& image : {_backGageImage, _fillGageImage, _iconImage}) {
        if (duration == 0) {
            image->color = color;
        } else {
            Animate(image).Tint(color).Over(duration);
        }
    }
}

Ref<Image> Gage::CreateImage(std::string name, Asset<Sprite> sprite, Vec2 position) {
    const Ref<Image> image = SceneObject::Create(std::move(name), object)->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->SetNativeSize();
    // Both anchors in the corner keep the native size whatever the parent's size.
    image->GetRectTransform()->SetAnchors({0, 0}, {0, 0});
    image->GetRectTransform()->SetAnchoredPosition(position);
    return image;
}
