/*
 * Turns a time into progress from 0 to 1, samples each channel there and then applies the slot
 * swaps due by that time.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

namespace {

float Sample(const std::vector<float>& samples, float progress) {
    // Needs at least one sample. With 5 samples, progress 0.6 gives position 2.4, which is 40% of
    // the way from sample 2 to sample 3.
    const size_t last = samples.size() - 1;
    const float position = progress * static_cast<float>(last);
    const auto before = static_cast<size_t>(position);
    return std::lerp(samples[before], samples[std::min(before + 1, last)], position - static_cast<float>(before));
}

}  // namespace

void Animation::Apply(float time, LocalPose& pose) const {
    const float progress = time > 0 ? std::min(time / duration, 1.f) : 0.f;
    for (const AnimationChannel& channel : channels) {
        pose.bones[channel.bone].values[channel.property] = Sample(channel.samples, progress);
    }
    for (const AnimationSwap& swap : swaps) {
        if (swap.time > time) break;
        pose.variants[swap.slot] = swap.variant;
    }
}
