/*
 * Owns the timelines that run by themselves, advances them in each update and finds them by id or
 * target. Take() leaves an empty slot behind, and dead timelines stay in the list until the end of
 * Update(), so a walk over the list must allow for both.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Timeline.h"

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Ref<Timeline> Tweens::Add(std::unique_ptr<Timeline> timeline) {
    return Get()._timelines.emplace_back(std::move(timeline)).get();
}

std::unique_ptr<Timeline> Tweens::Take(Ref<Timeline> timeline) {
    auto& timelines = Get()._timelines;
    // Searching from the back finds a freshly made tween soonest.
    const auto found = std::find_if(timelines.rbegin(), timelines.rend(),
                                    [&](const auto& owned) { return owned && owned.get() == timeline.Get(); });
    return found == timelines.rend() ? nullptr : std::move(*found);
}

void Tweens::Update() {
    const double seconds = static_cast<double>(Time::Delta()) * _timeScale;
    // A tween that a callback makes waits for the next frame.
    for (size_t i = 0, count = _timelines.size(); i < count; ++i) {
        // The index stays good when a callback adds a timeline and the vector moves its storage;
        // an iterator would not. The timeline itself does not move.
        Timeline* timeline = _timelines[i].get();
        if (!timeline || timeline->isPaused) continue;
        if (!Guarded([&] { timeline->Advance(seconds); })) timeline->Kill();
    }
    std::erase_if(_timelines, [](const auto& timeline) { return !timeline || timeline->IsDead(); });
}

std::vector<Tween> Tweens::Matching(const std::function<bool(const Timeline&)>& matches) {
    // Handles are gathered first, so that what the caller then does to the tweens cannot disturb
    // this walk.
    std::vector<Tween> found;
    for (const auto& timeline : Get()._timelines) {
        if (timeline && !timeline->IsDead() && matches(*timeline)) found.emplace_back(timeline.get());
    }
    return found;
}

std::vector<Tween> Tweens::Bearing(const TweenId& id) {
    // Without this, the default id would match each timeline that was given none.
    if (id == TweenId()) return {};
    return Matching([&](const Timeline& timeline) { return timeline.id == id; });
}

bool Tweens::IsPlaying(const TweenId& id) {
    return std::ranges::any_of(Bearing(id), &Tween::IsPlaying);
}

void Tweens::KillTarget(Owner target) {
    for (const Tween& tween : Matching([&](const Timeline& one) { return one.target == target; })) tween.Kill();
}

void Tweens::KillAll() {
    for (const auto& timeline : Get()._timelines) {
        if (timeline) timeline->Kill();
    }
}

int Tweens::Count() {
    return static_cast<int>(Matching([](const Timeline&) { return true; }).size());
}
