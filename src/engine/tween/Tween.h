#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

class Timeline;

enum class LoopType {
    Restart,
    /// Every second pass runs backwards.
    Yoyo,
    /// Each pass goes on from where the last one ended.
    Incremental,
};

/// A handle on a running tween or sequence; see `Animate` and `Sequence`. Dropping it changes nothing, and once
/// the tween has ended all its operations do nothing. A tween reads its start value at its first update, follows
/// the game's time scale and that of `Tweens`, and ends silently with its target.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(Ref<Timeline> timeline) : _timeline(timeline) {}

    /// The length of one pass.
    Tween Over(float seconds, Ease ease = Ease::Linear) const;
    Tween After(float delaySeconds) const;
    /// `count` passes in all, or `FOREVER`.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween Id(TweenId id) const;
    /// The given value is added to the start value.
    Tween Relative() const;
    /// Jumps to this value at once and starts from it.
    Tween From(float value) const { return FromValue(Vec4(value)); }
    Tween From(Vec2 value) const { return FromValue({value, 0, 0}); }
    /// Stays after its end, so that it can be restarted.
    Tween KeepAlive() const;

    /// Not called when the tween is killed.
    Tween OnComplete(Action action) const;
    /// At the end of every pass.
    Tween OnStep(Action action) const;
    Tween OnUpdate(Action action) const;
    template <class Pointer, class Function>
    Tween OnComplete(Pointer owner, Function function) const {
        return OnComplete({owner, std::move(function)});
    }
    template <class Pointer, class Function>
    Tween OnStep(Pointer owner, Function function) const {
        return OnStep({owner, std::move(function)});
    }
    template <class Pointer, class Function>
    Tween OnUpdate(Pointer owner, Function function) const {
        return OnUpdate({owner, std::move(function)});
    }

    Tween Pause() const;
    void Play() const;
    /// Goes back to the start values and pauses.
    void Rewind() const;
    void Restart() const;
    /// Stops where it is.
    void Kill() const;

    /// Neither killed nor ended; a paused tween is alive.
    bool IsAlive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsAlive(); }

protected:
    friend class Sequence;

    Tween FromValue(Vec4 value) const;
    template <class Change>
    Tween With(Change change) const;

    Ref<Timeline> _timeline;
};
