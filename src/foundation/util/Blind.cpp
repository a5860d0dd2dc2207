/*
 * Creates a black image on demand and moves its alpha in a straight line over time. FadeTo only
 * records the goal, length and action; Advance does the moving and runs the action at the end.
 * SetAlpha or another FadeTo replaces a running fade, whose action is then dropped.
 */
#include "foundation/util/Blind.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Trace.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "foundation/util/Util.h"

namespace Tovan {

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
    _isFading = false;
    _action = {};
    GetImage()->SetAlpha(alpha);
}

void Blind::FadeTo(float alpha, float fadeTime, Action action) {
    if (Trace::IsOn()) Trace::Emit("fade", fmt::format("{} {:g}", alpha > 0 ? "out" : "in", fadeTime));
    GetImage();
    _isFading = true;
    _hasStarted = false;
    _to = alpha;
    _length = std::max(fadeTime, 0.f);
    _elapsed = 0;
    _action = std::move(action);
}

void Blind::Advance(float seconds) {
    if (!IsFading()) return;
    if (!std::exchange(_hasStarted, true)) _from = _blackImage->Alpha();
    _elapsed += seconds;
    // Half a second into a fade of 2 seconds the share is 0.25. A length of 0 skips the division
    // and ends the fade at the first Advance.
    const float share = _length > 0 ? std::min(_elapsed / _length, 1.f) : 1.f;
    _blackImage->SetAlpha(_from + (_to - _from) * share);
    if (share < 1) return;
    _isFading = false;
    // Taken out before the call, so that an action which starts another fade does not overwrite
    // itself while running.
    std::exchange(_action, {})();
}

}  // namespace Tovan
