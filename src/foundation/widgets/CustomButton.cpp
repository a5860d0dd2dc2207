#include "foundation/widgets/CustomButton.h"

#include "engine/core/RunState.h"
#include "engine/tween/Animate.h"
#include "foundation/sound/SoundController.h"
#include "foundation/util/Util.h"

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
    if (isNoScaleChange) return;
    Tweens::KillTarget(object);
    if (rect) Tweens::KillTarget(rect);
    object->SetLocalScale(PRESSED_SCALE);
    _isShrunk = true;
}

void CustomButton::OnPointerUp(const PointerEventData& event) {
    // However the press ends, the button must not stay small.
    const bool willSpring = event.isClick && !IsBlocked();
    if (std::exchange(_isShrunk, false) && !willSpring) object->SetLocalScale(1);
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
