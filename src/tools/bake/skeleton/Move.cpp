/*
 * Puts moves together from curves over a time from 0 to 1, then turns the result into an evenly
 * sampled Animation. Joining, cutting, layering and amplifying wrap curves in closures that hold
 * copies of the old ones, so apart from measuring the gaps at smooth joins, no curve is evaluated
 * before Sample. Because times are shares of the move, changing `seconds` alone stretches
 * everything in it. Sample comes last, as it changes to seconds and to the object's coordinates.
 */
#include "tools/bake/skeleton/Move.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SAMPLES_PER_SECOND = 60;
constexpr float JOIN_SECONDS = 0.15f;

float RestOf(BonePose::Property property) {
    return BonePose().values[property];
}

/// The stretch of a sequence in which one move plays a channel.
struct Stretch {
    float start, share;
    Curve curve;
    float gap;  ///< How far from this curve's start the one before ended.
};

// Gives each move a stretch as wide as its share of `seconds`. With moves of 1 and 3 seconds the
// stretches start at 0 and 0.25, so time 0.4 reads the second curve at (0.4 - 0.25) / 0.75 = 0.2.
// A move without the channel rests during its stretch.
Curve Join(const std::vector<Move>& moves, Move::Channel channel, float seconds, bool smoothJoins) {
    const Curve rest = [channel](float) { return RestOf(channel.second); };
    std::vector<Stretch> stretches;
    float start = 0;
    for (const Move& move : moves) {
        const Curve& curve = move.curves.contains(channel) ? move.curves.at(channel) : rest;
        float gap = smoothJoins && !stretches.empty() ? stretches.back().curve(1) - curve(0) : 0;
        // Eases the short way round: if one move ends at 350 degrees and the next starts at 0, the
        // gap is -10.
        if (channel.second == BonePose::Rotation) gap = std::remainder(gap, 360.f);
        stretches.push_back({start, move.seconds / seconds, curve, gap});
        start += move.seconds / seconds;
    }
    return [stretches, seconds](float time) {
        // The first stretch starts at 0, so once the time is at least 0, the step back by one
        // cannot leave the list.
        const Stretch& now = *(std::ranges::upper_bound(stretches, std::max(time, 0.f), {}, &Stretch::start) - 1);
        // The gap fades over JOIN_SECONDS, or over the whole stretch if that is shorter, so it is
        // gone by the next join.
        const float joined = glm::smoothstep(0.f, std::min(JOIN_SECONDS / seconds, now.share), time - now.start);
        return now.curve(std::min((time - now.start) / now.share, 1.f)) + now.gap * (1 - joined);
    };
}

// Positions are offsets, so only the scale matters, not the origin. One mirror reverses the sense
// of rotation; two cancel out.
float UnitOf(BonePose::Property property, const Affine& toObject) {
    switch (property) {
        case BonePose::X:
            return toObject.x.x;
        case BonePose::Y:
            return toObject.y.y;
        case BonePose::Rotation:
            return toObject.Determinant() < 0 ? -1 : 1;
        default:
            return 1;
    }
}

// Takes `steps` + 1 samples, both ends included; `steps` must be at least 1. A value that never
// changes is kept as a single sample.
std::vector<float> SampleCurve(const Curve& curve, BonePose::Property property, float unit, int steps) {
    std::vector<float> samples;
    for (int step = 0; step <= steps; ++step) {
        float value = unit * curve(static_cast<float>(step) / static_cast<float>(steps));
        // For example, 10 after 350 becomes 370, since (10 - 350) / 360 rounds to -1.
        if (property == BonePose::Rotation && step > 0) {
            // A full turn that starts again from 0 must not spin backwards between two samples.
            value -= 360 * std::round((value - samples.back()) / 360);
        }
        samples.push_back(property >= BonePose::Red ? std::clamp(value, 0.f, 1.f) : value);
    }
    if (std::ranges::count(samples, samples.front()) == std::ssize(samples)) samples.resize(1);
    return samples;
}

}  // namespace

Move Move::Sequence(const std::vector<Move>& moves, bool smoothJoins) {
    if (moves.size() == 1) return moves.front();
    Move whole{.seconds = 0};
    for (const Move& move : moves) {
        whole.seconds += move.seconds;
        for (const auto& slot : move.swaps) whole.swaps[slot.first];
    }
    float start = 0;
    for (const Move& move : moves) {
        const float share = move.seconds / whole.seconds;
        const auto inWhole = [&](float time) { return std::min(start + time * share, 1.f); };
        for (const auto& [channel, curve] : move.curves) {
            if (!whole.curves.contains(channel))
                whole.curves[channel] = Join(moves, channel, whole.seconds, smoothJoins);
        }
        // Every slot goes back to variant 0 where a move starts, so the swaps of the move before
        // do not linger. The move's own swap at time 0 has the same key and replaces this one.
        for (auto& slot : whole.swaps) slot.second[start] = 0;
        for (const auto& [slot, ownSwaps] : move.swaps) {
            for (const auto& [time, variant] : ownSwaps) whole.swaps[slot][inWhole(time)] = variant;
        }
        for (const AnimationEvent& event : move.events) whole.events.push_back({inWhole(event.time), event.name});
        start = inWhole(1);
    }
    return whole;
}

// Needs `from` < `to`, as it divides by the difference.
Move Move::Excerpt(float from, float to) const {
    Move excerpt{.seconds = seconds * (to - from)};
    const auto inExcerpt = [=](float time) { return std::max(time - from, 0.f) / (to - from); };
    for (const auto& entry : curves) {
        excerpt.curves[entry.first] = [=, curve = entry.second](float time) {
            return curve(std::lerp(from, to, time));
        };
    }
    for (const auto& [slot, ownSwaps] : swaps) {
        for (const auto& [time, variant] : ownSwaps) {
            // Swaps before `from` all land on 0. They come in order of time, so the last one
            // stays, which is the variant showing at `from`.
            if (time < to) excerpt.swaps[slot][inExcerpt(time)] = variant;
        }
    }
    for (const AnimationEvent& event : events) {
        if (event.time >= from && event.time <= to) excerpt.events.push_back({inExcerpt(event.time), event.name});
    }
    return excerpt;
}

// Channels that rest at 0 add up and the others multiply, so a resting curve changes nothing.
void Move::Add(Channel channel, Curve curve) {
    const Curve below = curves[channel];
    if (!below) {
        curves[channel] = std::move(curve);
    } else if (RestOf(channel.second) == 0) {
        curves[channel] = [=](float time) { return below(time) + curve(time); };
    } else {
        curves[channel] = [=](float time) { return below(time) * curve(time); };
    }
}

// Swaps at 0, 0.5 and 0.8, taken over by ones at 0.4 and 0.6, leave 0, 0.4 and 0.6.
void Move::Show(int slot, const Swaps& newSwaps) {
    if (newSwaps.empty()) return;
    Swaps& own = swaps[slot];
    own.erase(own.lower_bound(newSwaps.begin()->first), own.end());
    own.insert(newSwaps.begin(), newSwaps.end());
}

// Whole repeats are stretched to fit: a layer of 0.6 seconds on a move of 2 plays 3 times, about
// 0.67 seconds each.
void Move::Layer(const Move& other) {
    const Move layer = other.Repeated(std::max(1, static_cast<int>(std::lround(seconds / other.seconds))));
    for (const auto& [channel, curve] : layer.curves) Add(channel, curve);
    for (const auto& [slot, layerSwaps] : layer.swaps) Show(slot, layerSwaps);
    events.insert(events.end(), layer.events.begin(), layer.events.end());
}

// Scales the distance from rest, not the value: by 1.5, a scale of 1.2 becomes 1.3.
void Move::Amplify(float amount, int bone) {
    for (auto& [channel, curve] : curves) {
        if (channel.second >= BonePose::Red || (bone >= 0 && channel.first != bone)) continue;
        curve = [amount, full = curve, rest = RestOf(channel.second)](float time) {
            return std::lerp(rest, full(time), amount);
        };
    }
}

Animation Move::Sample(const std::string& name, const Affine& toObject) const {
    Animation animation{.name = name, .duration = seconds};
    const int steps = static_cast<int>(std::ceil(seconds * SAMPLES_PER_SECOND));
    for (const auto& [channel, curve] : curves) {
        const auto [bone, property] = channel;
        animation.channels.push_back({bone, property, SampleCurve(curve, property, UnitOf(property, toObject), steps)});
    }
    for (const auto& [slot, ownSwaps] : swaps) {
        for (const auto& [time, variant] : ownSwaps) animation.swaps.push_back({time * seconds, slot, variant});
    }
    for (const AnimationEvent& event : events) animation.events.push_back({event.time * seconds, event.name});
    // Swaps were gathered slot by slot and layers append their events, so neither list is in order
    // of time yet.
    std::ranges::stable_sort(animation.swaps, {}, &AnimationSwap::time);
    std::ranges::stable_sort(animation.events, {}, &AnimationEvent::time);
    return animation;
}
