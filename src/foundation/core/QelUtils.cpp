/*
 * Offers timed helpers as coroutines and tweens, and factories that create a child object with a
 * timer, a stopwatch or a pool. `FadeChildren` tags its tweens with the faded object, which lets a
 * later fade find and replace them. `BlinkEffect` is built on it, with fades of no duration.
 */
#include "foundation/core/QelUtils.h"

#include "engine/graphics/SpriteView.h"
#include "engine/graphics/Text.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Image.h"
#include "foundation/core/Drawables.h"
#include "foundation/core/Extensions.h"
#include "foundation/pool/TovanObjectPool.h"
#include "foundation/timing/StockWatchMbr.h"
#include "foundation/timing/TimerMbr.h"
#include "foundation/util/Util.h"

using namespace Tovan;
using namespace TovanQel;

namespace TovanUtilsQel {

Routine QelUtils::CDelayAction(float fDelayTime, Action action) {
    co_await Seconds(fDelayTime);
    action();
}

void QelUtils::FadeChildren(Ref<SceneObject> obj, float alpha, float fadeTime, Action callback, bool includeInactvie) {
    // Matches the `Id` given to the tweens below. Without it, an old and a new fade would both
    // write the same alpha.
    Tweens::Kill(obj);
    // Every fade shares this one function, and the first to end uses it up.
    const Action once{obj,
                      [callback = std::make_shared<Action>(std::move(callback))] { std::exchange(*callback, {})(); }};
    for (const Ref<Drawable>& subject : DrawablesBelow<SpriteView, Image, Text, SkeletonView>(obj, includeInactvie)) {
        Animate(subject).Alpha(alpha).Over(fadeTime).Id(obj).OnComplete(once);
    }
}

void QelUtils::Flip(Ref<Transform> target) {
    target->SetLocalScale(target->LocalScale() * Vec2(-1, 1));
}

Routine QelUtils::StartNoTouchSoundLoop(Asset<SoundScData> soundScData, std::string key, float internval) {
    while (true) {
        // Checked anew in every round, so the loop outlives a silent spell and sounds again at the
        // first round after `isEnd` is cleared.
        if (!Util::instance()->isEnd) Extensions::PlaySoundEffect(soundScData, key, 0, /*isRandomIndex=*/true);
        co_await Seconds(internval);
    }
}

Routine QelUtils::BlinkEffect(Ref<SceneObject> target, int num, float term, Action callback) {
    // The count includes `num`: 2 with a `term` of 0.5 blinks three times and takes about 3
    // seconds.
    for (int blink = 0; blink <= num; ++blink) {
        // The target may be gone after any wait, so it is tested before each use. The timing and
        // the callback go on without it.
        if (target) FadeChildren(target, 0, 0);
        co_await Seconds(term);
        if (target) FadeChildren(target, 1, 0);
        co_await Seconds(term);
    }
    callback();
}

Ref<TimerMbr> QelUtils::GenerateTimerObj(std::string name, Ref<Transform> parent) {
    const Ref<SceneObject> holder = SceneObject::Create(std::move(name), parent);
    holder->SetLocalPosition({1, 1});
    holder->SetLocalZ(1);
    return holder->AddComponent<TimerMbr>();
}

Ref<StockWatchMbr> QelUtils::GenerateStockWatchObj(std::string name, Ref<Transform> parent) {
    return SceneObject::Create(std::move(name), parent)->AddComponent<StockWatchMbr>();
}

Ref<TovanObjectPool> QelUtils::GenerateObjectPool(Ref<Transform> parent, std::string name) {
    return SceneObject::Create(std::move(name), parent)->AddComponent<TovanObjectPool>();
}

}  // namespace TovanUtilsQel
