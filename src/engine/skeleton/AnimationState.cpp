/*
 * Keeps time for numbered tracks of animations and blends them into a pose. Set and Add put
 * entries on a track, Advance moves fades and playheads on and tells the listeners, and Apply only
 * reads the result. A replaced entry may leave a copy of its playhead behind to fade out, while
 * the entry itself moves to `_ended` and lives there until RaiseEnds has called its onEnd.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <utility>

namespace {

/// Slack for sums of frame times, so that an animation of 1 s takes 60 frames at 60 a second.
constexpr float TOLERANCE = 1e-4f;

}  // namespace

Ref<TrackEntry> AnimationState::Set(int index, std::shared_ptr<const Animation> animation, bool loop) {
    Track& track = _tracks[index];
    // Cleared before Start, so that whatever an onStart listener queues is kept.
    track.queue.clear();
    Start(track, std::make_unique<TrackEntry>(std::move(animation), loop, _revision));
    return track.current.get();
}

Ref<TrackEntry> AnimationState::Add(int index, std::shared_ptr<const Animation> animation, bool loop) {
    Track& track = _tracks[index];
    if (!track.current) return Set(index, std::move(animation), loop);
    return track.queue.emplace_back(std::make_unique<TrackEntry>(std::move(animation), loop, _revision)).get();
}

Ref<TrackEntry> AnimationState::Current(int index) const {
    const auto found = _tracks.find(index);
    return found == _tracks.end() ? nullptr : found->second.current.get();
}

bool AnimationState::IsEmpty() const {
    return std::ranges::none_of(_tracks, [](const auto& entry) { return !!entry.second.current; });
}

void AnimationState::ClearTrack(int index) {
    Track& track = _tracks[index];
    if (track.current) _ended.push_back(std::move(track.current));
    track = {};
    ++_revision;
}

void AnimationState::ClearTracks() {
    // ClearTrack looks up an index that exists, so it neither adds nor erases a map node and the
    // loop stays valid.
    for (const auto& [index, track] : _tracks) ClearTrack(index);
}

void AnimationState::SkipFades() {
    ++_revision;
    for (auto& [index, track] : _tracks) {
        track.fadingOut.clear();
        // With age 0, Start treats the entry as never shown and does not fade from it.
        if (track.current) track.current->_playhead.age = 0;
    }
}

void AnimationState::Start(Track& track, std::unique_ptr<TrackEntry> entry) {
    if (track.current) {
        // One that was replaced before it was ever shown leaves no trace in the fade.
        if (track.current->_playhead.age > 0) track.fadingOut.push_back(track.current->_playhead);
        // The pair is ordered: a mix set from "walk" to "run" does not serve "run" to "walk",
        // which gets the default unless it has its own.
        const auto mix = _mixes.find({track.current->Name(), entry->Name()});
        entry->_playhead.fadeSeconds = mix == _mixes.end() ? _defaultMix : mix->second;
        _ended.push_back(std::move(track.current));
    }
    if (entry->_playhead.fadeSeconds <= 0) track.fadingOut.clear();
    track.current = std::move(entry);
    ++_revision;
    onStart(track.current.get());
}

void AnimationState::Advance(float seconds, float timeScale) {
    for (auto& [index, track] : _tracks) {
        if (!track.current) continue;
        ++_revision;
        Fade(track, seconds, timeScale);
        if (seconds * timeScale > 0) Play(track, seconds * timeScale);
    }
    RaiseEnds();
}

/// Any listener may replace the entry. It then stays alive in `_ended`, and the new one waits for the next frame.
void AnimationState::Play(Track& track, float seconds) {
    // Each round plays one entry up to its end at most, and carries the rest over. With 0.5 s left
    // and 0.75 s to play, the entry completes and 0.25 s go to its next loop or to the queued
    // entry. A looping entry gives way to the queue at the end of a round.
    while (true) {
        TrackEntry& entry = *track.current;
        // A finished entry stays current and holds its last pose; later calls go straight to the
        // queue.
        if (!entry._isFinished) {
            const float left = entry.Duration() - entry._playhead.time;
            const bool reachesEnd = seconds >= left - TOLERANCE;
            // Landing exactly on the end lets events timed at the full duration be raised before a
            // loop returns to 0.
            entry._playhead.time = reachesEnd ? entry.Duration() : entry._playhead.time + seconds;
            ++_revision;
            if (!RaiseEvents(track, entry) || !reachesEnd) return;

            seconds = std::max(seconds - left, 0.f);
            entry._isFinished = !entry.IsLooping();
            if (entry.IsLooping()) entry.SetTrackTime(0);
            entry.onComplete();
            if (track.current.get() != &entry) return;
        }
        if (!track.queue.empty()) {
            Start(track, std::move(track.queue.front()));
            track.queue.pop_front();
        } else if (!entry.IsLooping()) {
            return;
        }
    }
}

/// Returns false if a listener has replaced the entry.
bool AnimationState::RaiseEvents(const Track& track, TrackEntry& entry) {
    const std::vector<AnimationEvent>& events = entry._playhead.animation->events;
    while (entry._nextEvent < events.size() && events[entry._nextEvent].time <= entry._playhead.time) {
        const std::string& name = events[entry._nextEvent++].name;
        entry.onEvent(name);
        // Raised even if the entry's own listener has just replaced it. `name` belongs to the
        // animation, which the entry in `_ended` still holds.
        onEvent(name);
        if (track.current.get() != &entry) return false;
    }
    return true;
}

void AnimationState::Fade(Track& track, float seconds, float timeScale) {
    Playhead& newest = track.current->_playhead;
    newest.age += seconds;
    for (Playhead& old : track.fadingOut) {
        old.age += seconds;
        old.time += seconds * timeScale;
        // At a duration of 2 s, 2.3 s becomes 0.3 s. One that does not loop may run past its end,
        // since Animation::Apply stops at the last sample.
        if (old.loop) old.time = std::fmod(old.time, old.animation->duration);
    }
    // Whatever lies under a fully faded-in animation cannot be seen.
    std::vector<Playhead>& olds = track.fadingOut;
    if (newest.age >= newest.fadeSeconds) olds.clear();
    while (olds.size() > 1 && olds[1].age >= olds[1].fadeSeconds) olds.erase(olds.begin());
}

void AnimationState::RaiseEnds() {
    // The list is emptied first, so entries that end during these calls wait for the next round
    // instead of changing the vector being walked.
    for (const auto& entry : std::exchange(_ended, {})) entry->onEnd();
}

void AnimationState::Apply(LocalPose& pose) const {
    for (const auto& [index, track] : _tracks) {
        if (!track.current) continue;
        const LocalPose below = pose;
        bool isFirst = true;
        const auto fadeIn = [&](const Playhead& playhead) {
            // Each playhead starts from the lower tracks' pose, so what it does not move shows
            // those tracks and not the animation it replaces.
            const LocalPose before = std::exchange(pose, below);
            playhead.animation->Apply(playhead.time, pose);
            // The first has nothing on its own track to fade from and shows in full. The age test
            // also keeps a fade of 0 s away from smoothstep, which needs two different edges.
            if (std::exchange(isFirst, false) || playhead.age >= playhead.fadeSeconds) return;
            // At 0.1 s into a fade of 0.4 s, smoothstep gives about 0.16, so the weight of the
            // earlier pose is still 0.84.
            pose.BlendTowards(before, 1 - glm::smoothstep(0.f, playhead.fadeSeconds, playhead.age));
        };
        for (const Playhead& old : track.fadingOut) fadeIn(old);
        fadeIn(track.current->_playhead);
    }
}
