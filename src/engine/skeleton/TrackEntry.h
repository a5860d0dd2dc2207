#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/skeleton/Animation.h"

/// One playing, or queued, of an animation. It lasts until it has been replaced and has raised `onEnd`.
/// Its listeners may set, queue and clear animations freely.
class TrackEntry : public Object {
public:
    /// At the end of every pass: once, or with each loop. Never after it has been replaced.
    Event<> onComplete;
    /// Once it has been replaced, cleared or followed by a queued animation. Comes with the skeleton's update, never
    /// inside the call that replaced it. An entry that was dropped from the queue gets none.
    Event<> onEnd;
    /// With the name of each event that the animation passes.
    Event<std::string> onEvent;

    /// `revision` is that of the state which owns the entry.
    TrackEntry(std::shared_ptr<const Animation> animation, bool loop, uint64_t& revision)
        : _playhead{std::move(animation), loop}, _revision(revision) {}

    const std::string& Name() const { return _playhead.animation->name; }
    /// Seconds of one pass.
    float Duration() const { return _playhead.animation->duration; }
    bool IsLooping() const { return _playhead.loop; }
    /// Whether it has played once through and now holds its last pose. Never true of a loop.
    bool IsFinished() const { return _isFinished; }

    /// Seconds into the current pass.
    float TrackTime() const { return _playhead.time; }
    /// Jumps there, or at most to the end, without raising the events on the way.
    void SetTrackTime(float seconds);

private:
    friend class AnimationState;

    /// All that is needed to pose it. A copy goes on playing while the next animation fades in.
    struct Playhead {
        std::shared_ptr<const Animation> animation;
        bool loop = false;
        float time = 0;
        float fadeSeconds = 0;
        float age = 0;  ///< Seconds since it started, whatever the skeleton's time scale.
    };

    Playhead _playhead;
    uint64_t& _revision;
    size_t _nextEvent = 0;
    bool _isFinished = false;
};
