#include "foundation/widgets/CustomButton.h"

#include "engine/core/RunState.h"
#include "engine/tween/Animate.h"
#include "foundation/sound/SoundController.h"
#include "foundation/util/Util.h"

using namespace Tovan;

namespace {

constexpr float PRESSED_SCALE = 0.9f;
constexpr float SPRING_TIME = 0.3f;

}  // namespace

bool CustomButton::isEnable = true;
const RunState customButtonState(CustomButton::isEnable);

bool CustomButton::IsBlocked() {
    return !isEnable || Util::instance()->isFading();
}

void CustomButton::OnPointerDown(const PointerEventData&) {
    if (IsBlocked()) return;
    if (isWithSound) SoundController::PlayCommonSound(CommonSound::eff_btn);
    if (!isNoScaleChange) Shrink();
}

void CustomButton::Shrink() {
    Tweens::KillTarget(object);
    if (rect) Tweens::KillTarget(rect);
    object->SetLocalScale(PRESSED_SCALE);
    _isShrunk = true;

    // The touch area keeps its size, or a press at its edge would be let go outside it.
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) {
        const Vec2 half = graphic->LocalBounds().Size() / 2.f;
        _restPadding = graphic->raycastPadding;
        graphic->raycastPadding = (half + _restPadding) / PRESSED_SCALE - half;
    }
}

void CustomButton::OnPointerUp(const PointerEventData& event) {
    if (!std::exchange(_isShrunk, false)) return;
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->raycastPadding = _restPadding;
    // Also when no click follows to make it spring, the button must not stay small.
    if (!event.isClick || IsBlocked()) object->SetLocalScale(1);
}

void CustomButton::OnPointerClick(const PointerEventData&) {
    if (IsBlocked()) return;
    onRectInTouchClick();
    if (isNoScaleChange) return;
    if (isNoSmoothAnimation) {
        object->SetLocalScale(1);
    } else {
        Animate(object).Scale(1).Over(SPRING_TIME, Ease::OutBack);
    }
}
