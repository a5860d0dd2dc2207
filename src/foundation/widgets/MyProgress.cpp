/*
 * Places a stretched mask on a child object and moves it between a clear position and the bar's
 * centre. The type sets the direction, tweens move the mask, and the percentage is read back from
 * where the mask stands.
 */
#include "foundation/widgets/MyProgress.h"

#include "engine/core/Resources.h"
#include "engine/tween/Animate.h"

void MyProgress::Awake() {
    stencilSpr = layerSprite;
    objMaterial = Resources::Load<Material>("Materials/stencil_darw_in_mask2");
    stencilMaterial = Resources::Load<Material>("Materials/stencil_mask2");
    // Counts down from -1, so each bar has its own id and `stopProgress` leaves the tweens of
    // other bars alone.
    _tweenId = staticTweenId--;

    _renderer = GetComponent<SpriteView>();
    if (!_renderer) return object->Destroy();
    _renderer->material = objMaterial;
    _rendererSize = _renderer->sprite->Size();
    CreateStencil();
    // Comes last, because it moves the mask and needs the bar's size.
    setType(_type);
}

void MyProgress::CreateStencil() {
    const Ref<SceneObject> mask = SceneObject::Create("stencil", object);
    // A bar of 4 by 1 under a mask sprite of 2 by 2 gives the scale 2 by 0.5.
    mask->SetLocalScale(_rendererSize / stencilSpr->Size());
    // Behind the bar, because a mask acts only on what is drawn after it.
    mask->SetLocalZ(1);

    _stencil = mask->AddComponent<SpriteView>();
    _stencil->sprite = stencilSpr;
    _stencil->sortingLayer = _renderer->sortingLayer;
    _stencil->order = _renderer->order;
    _stencil->material = stencilMaterial;
    _stencil->color = Color::CLEAR;
}

Vec2 MyProgress::Travel() const {
    switch (_type) {
        case MyProgressType::RIGHT:
            return {-_rendererSize.x, 0};
        case MyProgressType::TOP:
            return {0, -_rendererSize.y};
        case MyProgressType::BOTTOM:
            return {0, _rendererSize.y};
        default:
            return {_rendererSize.x, 0};
    }
}

void MyProgress::setType(MyProgressType type, float firstPercentage) {
    _type = type;
    _stencil->object->SetLocalPosition(ClearPosition());
    progressTo(firstPercentage, 0);
}

void MyProgress::progressTo(float percentage, float duration) {
    stopProgress();
    // For LEFT, a bar 4 wide and centred on 0 is clear at -4, so 25 percent puts the mask at -3.
    const Vec2 target = _type == MyProgressType::NONE ? Vec2(0) : ClearPosition() + Travel() * percentage / 100.f;
    Animate(_stencil).LocalPosition(target).Over(duration).Id(_tweenId);
}

void MyProgress::stopProgress() {
    Tweens::Kill(_tweenId);
}

float MyProgress::getPercentage() const {
    if (_type == MyProgressType::NONE) return 0;
    // Measured from the mask itself, so during a tween this is the percentage shown, not the
    // target.
    return glm::distance(_stencil->object->LocalPosition(), ClearPosition()) / glm::length(Travel()) * 100;
}
