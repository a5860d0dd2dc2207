/*
 * Tweens a fill towards a running target and polls the image until it is full.
 */
#include "foundation/widgets/FillGage.h"

#include "engine/tween/Animate.h"

namespace {

constexpr float CHECK_INTERVAL = 0.1f;
constexpr float NEARLY_FULL = 0.99f;

}  // namespace

void FillGage::MoveFill(Ref<Image> fill, float& target, float amount, float duration) {
    // Adds to the target, not to the fill shown: 0.2 and then 0.3 in mid-tween still end at 0.5.
    target = std::max(0.f, target + amount);
    Tweens::KillTarget(fill);
    Animate(fill).Fill(target).Over(duration);
}

Routine FillGage::CheckFull(Ref<Image> fill) {
    do {
        co_await Seconds(CHECK_INTERVAL);
    } while (fill->FillAmount() <= NEARLY_FULL);
    onFullGage();
}
