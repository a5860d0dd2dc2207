#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/LocalPose.h"

/// One property of one bone, sampled evenly from the animation's start to its end. A single sample is a constant.
struct AnimationChannel {
    int bone = 0;
    BonePose::Property property = BonePose::X;
    std::vector<float> samples;
};

/// From `time` on, a slot shows a variant.
struct AnimationSwap {
    float time = 0;
    int slot = 0;
    int variant = 0;
};

/// A named moment, such as a footfall.
struct AnimationEvent {
    float time = 0;
    std::string name;
};

/// A baked animation: the baker has already flattened its curves, waves, sequences and layers. Times are in seconds.
struct Animation {
    std::string name;
    float duration = 1;  ///< Above 0.
    std::vector<AnimationChannel> channels;
    std::vector<AnimationSwap> swaps;    ///< In order of time.
    std::vector<AnimationEvent> events;  ///< In order of time.

    /// Overwrites what this animation moves with its state at `time`, and leaves the rest of the pose alone.
    void Apply(float time, LocalPose& pose) const;
};
