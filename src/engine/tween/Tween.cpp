/*
 * Passes the operations of a tween handle on to its timeline. Nearly all go through `With`, which
 * does nothing once the timeline is gone or dead, and return the handle so that calls can be
 * chained. Settings are written straight into the timeline, which reads them when it next
 * advances.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Motion.h"

// Defined here and not in the header, so only this file can use it.
template <class Change>
Tween Tween::With(Change change) const {
    if (IsAlive()) change(*_timeline);
    return *this;
}

Tween Tween::Over(float seconds, Ease ease) const {
    return With([&](Timeline& timeline) {
        timeline.duration = seconds > 0 ? seconds : 0;
        timeline.ease = ease;
    });
}

Tween Tween::After(float delaySeconds) const {
    return With([&](Timeline& timeline) { timeline.delay = delaySeconds > 0 ? delaySeconds : 0; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return With([&](Timeline& timeline) {
        // `Loops(0)` gives one pass, `Loops(-5)` an endless loop.
        timeline.loops = count < 0 ? FOREVER : std::max(count, 1);
        timeline.loopType = type;
    });
}

Tween Tween::Id(TweenId id) const {
    return With([&](Timeline& timeline) { timeline.id = std::move(id); });
}

Tween Tween::Relative() const {
    // A sequence is not a `Motion`, so this leaves it unchanged.
    if (const auto motion = _timeline.As<Motion>()) motion->isRelative = true;
    return *this;
}

Tween Tween::FromValue(Vec4 value) const {
    // `StartFrom` calls the setter at once, so the target must still exist.
    if (IsAlive()) {
        if (const auto motion = _timeline.As<Motion>()) motion->StartFrom(value);
    }
    return *this;
}

Tween Tween::KeepAlive() const {
    return With([](Timeline& timeline) { timeline.isKept = true; });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](Timeline& timeline) { timeline.onComplete = std::move(action); });
}

Tween Tween::OnStep(Action action) const {
    return With([&](Timeline& timeline) { timeline.onStep = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](Timeline& timeline) { timeline.onUpdate = std::move(action); });
}

Tween Tween::Pause() const {
    return With([](Timeline& timeline) { timeline.isPaused = true; });
}

void Tween::Play() const {
    With([](Timeline& timeline) { timeline.isPaused = false; });
}

void Tween::Rewind() const {
    With([](Timeline& timeline) { timeline.Rewind(); }).Pause();
}

void Tween::Restart() const {
    // Rewinding also pauses, hence the `Play` after it. A completed tween can only restart if it
    // is still alive, as after `KeepAlive`.
    Rewind();
    Play();
}

void Tween::Kill() const {
    With([](Timeline& timeline) { timeline.Kill(); });
}

bool Tween::IsAlive() const {
    return _timeline && !_timeline->IsDead();
}

bool Tween::IsPlaying() const {
    return IsAlive() && !_timeline->isPaused && !_timeline->IsComplete();
}
