#pragma once

#include <algorithm>
#include <cstdint>

/// One moment of sound.
struct StereoFrame {
    std::int16_t left;
    std::int16_t right;

    /// From levels between -1 and 1; what lies beyond is clipped.
    static StereoFrame From(float left, float right) {
        const auto sample = [](float level) { return std::int16_t(std::clamp(level, -1.f, 1.f) * INT16_MAX); };
        return {sample(left), sample(right)};
    }
};
