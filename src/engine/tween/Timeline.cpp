/*
 * Turns elapsed time into passes and eased shares, which the derived class shows. `PlayTo` walks
 * forwards and keeps the state and callbacks; `ShowAt` works out its pass from the time alone and
 * changes no state here.
 */
#include "engine/tween/Timeline.h"

#include <limits>

#include "engine/core/Time.h"

double Timeline::TotalDuration() const {
    return loops == Tween::FOREVER ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void Timeline::ShowPass(int pass, double seconds, bool isSilent) {
    // A duration of 0 takes the first branch and is never divided by.
    const float time = seconds >= duration ? 1.f : Clamp01(static_cast<float>(seconds / duration));
    Show(Eased(ease, IsBackwards(pass) ? 1 - time : time), pass, isSilent);
}

void Timeline::PlayTo(double elapsed) {
    if (_isComplete || IsDead()) return;
    _elapsed = elapsed;
    if (elapsed + Time::TOLERANCE < delay) return;

    const int run = _run;
    while (true) {
        // With delay 1, duration 2 and 3 loops, a jump to 6 ends passes 0 and 1 with their
        // callbacks, then shows pass 2 halfway.
        const double intoPass = std::max(elapsed - delay - _pass * duration, 0.0);
        const bool endsPass = intoPass + Time::TOLERANCE >= duration;
        ShowPass(_pass, endsPass ? duration : intoPass, false);
        if (!IsInterrupted(run)) onUpdate();
        if (!endsPass || IsInterrupted(run)) return;
        onStep();
        if (IsInterrupted(run)) return;
        if (++_pass == loops) break;
        BeginPass(_pass);
        if (duration == 0 && loops == Tween::FOREVER) return;  // one empty pass a frame
    }
    _isComplete = true;
    onComplete();
    // `onComplete` may have rewound this, which clears the flag. A child stays, so that its
    // sequence can rewind it.
    if (_isComplete && !isKept && !parent) Kill();
}

void Timeline::ShowAt(double elapsed) {
    if (IsDead()) return;
    const double running = std::max(elapsed - delay, 0.0);
    const int passes = duration > 0 ? static_cast<int>(running / duration) : loops;
    // At the exact end of 2 passes the division gives 2; the limit shows pass 1 at its end
    // instead.
    const int pass = loops == Tween::FOREVER ? std::max(passes, 0) : std::min(passes, loops - 1);
    ShowPass(pass, running - pass * duration, true);
}

void Timeline::Rewind() {
    if (IsDead()) return;
    ++_run;
    _elapsed = 0;
    _pass = 0;
    _isComplete = false;
    ShowStart();
}
