#pragma once

#include <array>
#include <vector>

#include "engine/skeleton/Rig.h"

/// How far one bone is from rest, in its parent's space.
struct BonePose {
    enum Property { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, PROPERTY_COUNT };

    /// The rotation is in degrees, anticlockwise.
    std::array<float, PROPERTY_COUNT> values = {0, 0, 0, 1, 1, 1, 1, 1, 1};
};

/// What animations write: every bone relative to its parent, and the variant that each slot shows.
struct LocalPose {
    std::vector<BonePose> bones;
    std::vector<int> variants;

    /// The rest pose.
    explicit LocalPose(const Rig& rig) : bones(rig.bones.size()), variants(rig.slots.size()) {}

    /// Moves the bones `amount` (0 to 1) of the way to another pose, turning the short way. Variants stay.
    void BlendTowards(const LocalPose& other, float amount);
};
