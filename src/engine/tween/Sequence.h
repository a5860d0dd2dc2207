#pragma once

#include "engine/tween/Tween.h"

/// Tweens, waits and calls, one after another. It starts by itself and ends silently with its owner.
///
///     Sequence(this).Wait(1).Append(Animate(door).LocalY(0).Over(0.5f)).Call([this] { onClear(); });
///
/// A tween that is added belongs to the sequence from then on; set it up before adding it. Add every step before
/// `Id`, `Loops` and the other operations of `Tween`.
class Sequence : public Tween {
public:
    /// Without an owner it lasts until its end, through scene changes, and calls only `Action`s.
    Sequence() : Sequence(Owner()) {}
    explicit Sequence(Owner owner);

    Sequence Wait(float seconds) const;
    Sequence Append(Tween tween) const;
    /// Starts together with the step before it.
    Sequence Join(Tween tween) const;
    Sequence Insert(double atSeconds, Tween tween) const;

    Sequence Call(Action action) const;
    /// A lambda that may capture the sequence's owner.
    template <class Function>
        requires(!std::is_convertible_v<Function, Action>)
    Sequence Call(Function function) const {
        return Call(Action(RequireOwner(), std::move(function)));
    }

private:
    Owner RequireOwner() const;

    Owner _owner;
};
