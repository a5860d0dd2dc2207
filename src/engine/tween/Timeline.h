#pragma once

#include <utility>

#include "engine/tween/Tween.h"

/// The clockwork that tweens and sequences share: delay, passes and callbacks. Game code uses `Tween`.
class Timeline : public Object {
public:
    explicit Timeline(Owner animated) : target(animated) {}

    /// Delay and all passes, in seconds; infinite for an endless loop.
    double TotalDuration() const;
    bool IsComplete() const { return _isComplete; }
    bool IsDead() const { return _isKilled || target.IsGone() || (parent && parent->IsDead()); }

    void Advance(double seconds) { PlayTo(_elapsed + seconds); }
    /// Moves forwards to so many seconds after the start, with every callback on the way.
    void PlayTo(double elapsed);
    /// Shows that moment without any callback, for a sequence that runs backwards.
    void ShowAt(double elapsed);
    void Rewind();
    void Kill() { _isKilled = true; }

    Owner target;
    TweenId id;
    /// The sequence that owns and drives this one.
    const Timeline* parent = nullptr;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool isPaused = false;
    bool isKept = false;
    Action onComplete, onStep, onUpdate;

protected:
    /// Shows the pass at a share of the way; it leaves 0 to 1 under some eases.
    virtual void Show(float share, int pass, bool isSilent) = 0;
    /// Puts back what the passes so far have changed.
    virtual void ShowStart() = 0;
    virtual void BeginPass(int /*pass*/) {}

    bool IsBackwards(int pass) const { return loopType == LoopType::Yoyo && pass % 2 == 1; }
    /// Changes with every rewind, which a callback may cause in the middle of a move.
    int Run() const { return _run; }
    bool IsInterrupted(int run) const { return _run != run || IsDead(); }

private:
    void ShowPass(int pass, double seconds, bool isSilent);

    double _elapsed = 0;
    int _pass = 0;
    int _run = 0;
    bool _isComplete = false;
    bool _isKilled = false;
};
