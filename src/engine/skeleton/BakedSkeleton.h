#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Rig.h"

/// What the baker makes of a rig or skeleton file, and the engine loads.
struct BakedSkeleton {
    Rig rig;
    std::vector<Animation> animations;
    float mix = 0.12f;  ///< Seconds of cross-fade from one animation to the next.

    std::string ToBytes() const;
    /// Throws std::runtime_error if the bytes are cut short or come from another version of the baker.
    static BakedSkeleton FromBytes(std::string_view bytes);
};
