#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "tools/bake/skeleton/Curve.h"

/// A move while it is being put together. Times run from 0 to 1, and values are in the drawing's coordinates.
struct Move {
    using Channel = std::pair<int, BonePose::Property>;
    /// The variant that a slot shows from each time on.
    using Swaps = std::map<float, int>;

    float seconds = 1;
    std::map<Channel, Curve> curves;
    std::map<int, Swaps> swaps;
    std::vector<AnimationEvent> events;

    /// One after another. With `smoothJoins`, each eases out of the pose that the one before ended in.
    static Move Sequence(const std::vector<Move>& moves, bool smoothJoins);
    Move Repeated(int times) const { return Sequence(std::vector<Move>(times, *this), false); }
    Move Excerpt(float from, float to) const;

    /// Positions and angles add up; scales and colours multiply.
    void Add(Channel channel, Curve curve);
    /// Takes the slot over from the first of those swaps on.
    void Show(int slot, const Swaps& newSwaps);
    /// Adds another move on top, repeated to fit.
    void Layer(const Move& other);
    /// Multiplies one bone's motion, or that of all for -1. Colours stay.
    void Amplify(float amount, int bone = -1);

    /// `toObject` takes the drawing's coordinates to the object's: an even scale and mirrors.
    Animation Sample(const std::string& name, const Affine& toObject) const;
};
