/*
 * Schedules the end of a rub as a wait followed by one callback, and returns at once.
 */
#include "kits/rubbing/RubCompletion.h"

#include "engine/tween/Sequence.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/util/Util.h"

namespace {

/// Of the design size.
constexpr float TWINKLE_AREA = 0.9f;

}  // namespace

void CelebrateRubbing(Component& surface, float clearTime, bool twinkles, Action then) {
    // `then` is moved into the callback, which runs after this function's own parameters are gone.
    Sequence(&surface).Wait(clearTime).Call([twinkles, then = std::move(then)] {
        if (twinkles) {
            const Vec2 size = Tovan::Util::GetDesignSize();
            Tovan::TovanEffect::instance()->ShowTwinkle(size / 2.f, size * TWINKLE_AREA);
        }
        // An empty action is allowed and skipped.
        if (then) then();
    });
}
