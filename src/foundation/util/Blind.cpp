#include "foundation/util/Blind.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Image.h"
#include "foundation/util/Util.h"

Ref<Image> Blind::GetImage() {
    if (_blackImage) return _blackImage;
    // Without a parent the blind stands at the top of the scene, where it still does its job.
    if (!_fadeObjParent) Log::Error("FadeObjparent가 설정되지않았습니다.");

    const Ref<SceneObject> blind = Instantiate(Resources::Load<ObjectTemplate>("Blind"));
    blind->SetParent(_fadeObjParent);
    blind->SetLocalPosition(Util::GetDesignSize() / 2.f);
    _blackImage = blind->GetComponentInChildren<Image>();
    _blackImage->raycastTarget = false;
    _blackImage->color = Color::BLACK;
    return _blackImage;
}

void Blind::SetAlpha(float alpha) {
    GetImage()->SetAlpha(alpha);
}

void Blind::FadeTo(float alpha, float fadeTime, Action action) {
    const Ref<Image> image = GetImage();
    Tweens::KillTarget(image);
    _fade = Animate(image).Alpha(alpha).Over(fadeTime).OnComplete(std::move(action));
}
