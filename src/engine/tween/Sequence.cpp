/*
 * Plays tweens and calls at set times along one timeline. `Sequence` is only a handle; the `Steps`
 * behind it takes each added tween out of `Tweens`, owns it and drives it with times counted from
 * its own start. Forward passes play the steps with their callbacks, while backward or silent ones
 * only show the moment. `duration` grows as steps are added, and `Append` and `Call` place theirs
 * at its current end.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/Tweens.h"

namespace {

class Steps : public Timeline {
public:
    using Timeline::Timeline;

    /// A step is a tween or else a call.
    void Add(double start, std::unique_ptr<Timeline> tween, Action call) {
        lastStart = start;
        if (tween) {
            if (tween->loops == Tween::FOREVER) Log::Error("a tween inside a sequence cannot loop for ever");
            // An endless tween plays once here; its infinite length would otherwise make the
            // sequence infinite too.
            tween->loops = std::max(tween->loops, 1);
            tween->parent = this;
            duration = std::max(duration, start + tween->TotalDuration());
        }
        // Behind steps with the same start, so those run in the order they were added.
        // `PlayForwards` stops at the first later step and needs this sorting.
        const auto place = std::ranges::upper_bound(_steps, start, {}, &Step::start);
        _steps.insert(place, {start, std::move(tween), std::move(call)});
    }

    double lastStart = 0;

private:
    struct Step {
        double start;
        std::unique_ptr<Timeline> tween;
        Action call;
        bool isReached = false;
    };

    void Show(float share, int pass, bool isSilent) override {
        // The share has already been eased, so an ease on the sequence bends the time of all its
        // steps.
        isSilent || IsBackwards(pass) ? ShowBackwards(share * duration) : PlayForwards(share * duration);
    }

    void PlayForwards(double time) {
        const int run = Run();
        // By index: a call may add steps.
        for (size_t i = 0; i < _steps.size() && _steps[i].start <= time + Time::TOLERANCE; ++i) {
            Step& step = _steps[i];
            const bool isNew = !std::exchange(step.isReached, true);
            if (step.tween) {
                // Also for a step whose end has passed: a long frame still carries it to its end,
                // and a completed one returns at once.
                step.tween->PlayTo(time - step.start);
            } else if (isNew) {
                step.call();
            }
            // A callback may have rewound or killed the sequence; the remaining steps would then
            // belong to a run that is over.
            if (IsInterrupted(run)) return;
        }
    }

    // The latest first, so that of two tweens of one value the earlier has the last word once time is back in it.
    void ShowBackwards(double time) {
        for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
            const bool hasEnded = step->tween && time > step->start + step->tween->TotalDuration();
            // For a tween from 1 to 3, time 3.5 changes nothing and time 2.5 shows it at 1.5. One
            // that was never reached is left alone, as showing it would read its start value too
            // early.
            if (step->tween && step->isReached && !hasEnded) step->tween->ShowAt(time - step->start);
        }
    }

    void ShowStart() override {
        for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
            if (std::exchange(step->isReached, false) && step->tween) step->tween->Rewind();
        }
    }

    void BeginPass(int pass) override {
        // Clears the marks so that calls and tweens run again. A backward pass still needs them to
        // know what to show.
        if (!IsBackwards(pass)) ShowStart();
    }

    std::vector<Step> _steps;
};

}  // namespace

Sequence::Sequence(Owner owner) : Tween(Tweens::Add(std::make_unique<Steps>(owner))), _owner(owner) {}

Sequence Sequence::Wait(float seconds) const {
    if (const auto steps = _timeline.As<Steps>()) {
        // A `Join` after a wait starts together with the wait, not after it.
        steps->lastStart = steps->duration;
        steps->duration += seconds > 0 ? seconds : 0;
    }
    return *this;
}

Sequence Sequence::Append(Tween tween) const {
    return _timeline ? Insert(_timeline->duration, tween) : *this;
}

Sequence Sequence::Join(Tween tween) const {
    const auto steps = _timeline.As<Steps>();
    return steps ? Insert(steps->lastStart, tween) : *this;
}

Sequence Sequence::Insert(double atSeconds, Tween tween) const {
    if (const auto steps = _timeline.As<Steps>()) {
        if (auto owned = Tweens::Take(tween._timeline)) steps->Add(atSeconds, std::move(owned), {});
    }
    return *this;
}

Sequence Sequence::Call(Action action) const {
    if (const auto steps = _timeline.As<Steps>()) steps->Add(steps->duration, nullptr, std::move(action));
    return *this;
}

Owner Sequence::RequireOwner() const {
    if (_owner == Owner()) throw std::logic_error("a sequence that calls a capturing lambda needs an owner");
    return _owner;
}
