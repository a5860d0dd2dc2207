#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

struct SoundScData;
namespace TovanQel {
class StockWatchMbr;
class TimerMbr;
class TovanObjectPool;
}  // namespace TovanQel

/// What minigames pace themselves with. The routines do nothing until a component starts them.
namespace TovanUtilsQel::QelUtils {

Routine CDelayAction(float fDelayTime, Action action);

/// Fades every sprite, image, text and skeleton on and below `obj`, in place of an earlier such fade of it.
/// `callback` runs once, and never if there is nothing to fade. Even a `fadeTime` of 0 waits for the tweens' update.
void FadeChildren(Ref<SceneObject> obj, float alpha, float fadeTime, Action callback = {}, bool includeInactvie = true);

/// Mirrors left and right.
void Flip(Ref<Transform> target);

/// Plays a random clip of `key` at once and then every `internval` seconds, for ever; silent while `Util::isEnd`.
Routine StartNoTouchSoundLoop(Asset<SoundScData> soundScData, std::string key, float internval);

/// Hides and shows `target` `num` + 1 times, for `term` seconds each way.
Routine BlinkEffect(Ref<SceneObject> target, int num, float term, Action callback = {});

/// The list must not be empty.
template <class List>
typename List::value_type SelectRandom(const List& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

// Each of these makes a child object that carries the component.
Ref<TovanQel::TimerMbr> GenerateTimerObj(std::string name, Ref<Transform> parent);
Ref<TovanQel::StockWatchMbr> GenerateStockWatchObj(std::string name, Ref<Transform> parent);
Ref<TovanQel::TovanObjectPool> GenerateObjectPool(Ref<Transform> parent, std::string name = "objectPool");

}  // namespace TovanUtilsQel::QelUtils
