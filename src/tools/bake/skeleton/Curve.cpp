/*
 * Turns source nodes into functions of time, where a move runs from 0 to 1. ReadCurve takes either
 * a wave or a set of keys; keys are sorted, completed at both ends and given slopes once, and the
 * returned function only interpolates. ReadWave calls ReadCurve for its centre line, so a wave can
 * ride on keys or on another wave. ReadStep derives three curves from one shared phase, which
 * keeps them in step. The functions capture their data by value and do not need the nodes
 * afterwards.
 */
#include "tools/bake/skeleton/Curve.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "tools/bake/skeleton/Names.h"

namespace {

using Easing = float (*)(float);

// Each ease but "hold" runs from 0 at 0 to 1 at 1, so spans join without a jump. "back" and
// "elastic" pass 1 on the way: "back" gives about 1.1 at 0.6. "hold" stays at 0, which keeps the
// previous value until the next key's time.
const std::map<std::string, Easing> EASINGS = {
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"inout", [](float t) { return t * t * (3 - 2 * t); }},
    {"back", [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * t - 1); }},
    {"bounce", [](float t) { return 1 - (1 - t) * (1 - t) * std::abs(std::cos(2.5f * PI * t)); }},
    {"elastic", [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t) * std::cos(5.5f * PI * t); }},
    {"hold", [](float) { return 0.f; }},
};

struct Key {
    float time = 0;
    float value = 0;
    Easing arrival = nullptr;  ///< Null for the smooth curve.
    // Change of value per unit of time, not per span.
    float slope = 0;
};

// Rounding down makes negative times wrap as well: -0.25 becomes 0.75.
float Wrapped(float time) {
    return time - std::floor(time);
}

/// The cubic from `from` to `to` over 0 to 1 with those slopes at its ends.
float Hermite(float from, float fromSlope, float to, float toSlope, float t) {
    return std::lerp(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * (fromSlope * (1 - t) - toSlope * t);
}

// Component 0 is red, 1 green and 2 blue. For "#ff8080", component 1 reads the "80" at position 3
// and gives 128 / 255, about 0.5.
float ReadColorComponent(const SourceNode& node, const std::string& text, int component) {
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        node.Fail("expected a colour such as \"#ff8080\"");
    }
    return static_cast<float>(std::stoi(text.substr(1 + 2 * component, 2), nullptr, 16)) / 255;
}

Key ReadKey(const SourceNode& node, float time, const CurveSyntax& syntax) {
    const std::vector<std::string> words = SplitNames(node.Text());
    if (words.empty() || words.size() > 2) node.Fail("expected a value, and perhaps an ease after it");
    const bool isColor = syntax.colorComponent >= 0;
    Key key{time, isColor ? ReadColorComponent(node, words[0], syntax.colorComponent) : node.NumberIn(words[0])};
    // A lone value leaves `arrival` null, for the smooth curve. An ease shapes the span that ends
    // at its key, so one on the first key has no effect unless a key is put before it.
    if (words.size() == 1) return key;
    if (!EASINGS.contains(words[1])) node.Fail(fmt::format("there is no ease '{}'", words[1]));
    key.arrival = EASINGS.at(words[1]);
    return key;
}

/// Returns at least two keys, the first at time 0 and the last at time 1.
std::vector<Key> ReadKeys(const SourceNode& node, const CurveSyntax& syntax) {
    std::vector<Key> keys;
    if (node.IsMap()) {
        for (const auto& [time, value] : node.Entries()) {
            // Two keys at one time would make a span of length 0, by which SetSlopes and
            // Interpolate would divide.
            if (std::ranges::count(keys, ReadTime(time), &Key::time) > 0)
                time.Fail("there is a key at this time already");
            keys.push_back(ReadKey(value, ReadTime(time), syntax));
        }
        std::ranges::sort(keys, {}, &Key::time);
    } else {
        const std::vector<SourceNode> items = node.Items();
        // A list is spread evenly: three items fall at 0, 0.5 and 1. The lower limit of 1 avoids
        // dividing by 0 for a single item, which lands at time 0.
        const float gaps = std::max(static_cast<float>(items.size()) - 1, 1.f);
        for (const SourceNode& item : items)
            keys.push_back(ReadKey(item, static_cast<float>(keys.size()) / gaps, syntax));
    }
    if (keys.empty()) node.Fail("expected at least one key");
    // The start is filled in first because the end copies it. A lone key of 3 at 0.5 with a rest
    // of 0 becomes 0, 3, 0, so the curve closes on itself.
    if (keys.front().time > 0) keys.insert(keys.begin(), {0, syntax.rest});
    if (keys.back().time < 1) keys.push_back({1, keys.front().value});
    return keys;
}

/// The harmonic mean of the slopes on either side, and level at a turning point, keeps the curve from overshooting.
void SetSlopes(std::vector<Key>& keys) {
    const auto slopeAfter = [&](size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // Slopes of 1 and 3 give 1.5, not 2. Slopes of opposite sign, or a level one, give 0.
    const auto between = [](float a, float b) { return a * b > 0 ? 2 * a * b / (a + b) : 0.f; };
    for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = between(slopeAfter(i - 1), slopeAfter(i));
    // Equal ends are treated as a loop: both get the same slope, so the curve passes smoothly from
    // time 1 to time 0. Otherwise the end slopes stay 0.
    if (keys.front().value == keys.back().value) {
        keys.front().slope = keys.back().slope = between(slopeAfter(keys.size() - 2), slopeAfter(0));
    }
}

float Interpolate(const std::vector<Key>& keys, float time) {
    // Finds the first key later than `time`. The key at 0 is never later than the clamped time, so
    // there is one before `next`; from time 1 on there is no later key and the last value holds.
    const auto next = std::ranges::upper_bound(keys, std::max(time, 0.f), {}, &Key::time);
    if (next == keys.end()) return keys.back().value;
    const Key &from = *(next - 1), &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span;
    if (to.arrival) return std::lerp(from.value, to.value, to.arrival(t));
    // Hermite runs over 0 to 1, so slopes per unit of time are scaled by the span's length.
    return Hermite(from.value, from.slope * span, to.value, to.slope * span, t);
}

Curve ReadWave(const SourceNode& node, const CurveSyntax& syntax) {
    node.AllowKeys({"wave", "cycles", "phase", "around", "fade"});
    if (syntax.colorComponent >= 0) node.Fail("a tint takes keys, not a wave");
    const float amplitude = node["wave"].Number(), cycles = node["cycles"].Positive(1);
    // The delay is turned into cycles, since it is subtracted after the time is multiplied: a
    // delay of 0.1 at 2 cycles shifts the wave by 0.2. The centre line applies the delay by
    // itself.
    const float phase = node["phase"].Number(0) + syntax.delay * cycles;
    const bool fades = node["fade"].Flag();
    const Curve centre = node["around"] ? ReadCurve(node["around"], syntax) : [=](float) { return syntax.rest; };
    return [=](float time) {
        // The fade rises over the first quarter and falls over the last third, so at times 0 and 1
        // only the centre line is left.
        const float envelope = fades ? std::sin(PI / 2 * std::min({4 * time, 1.f, 3 * (1 - time)})) : 1;
        return centre(time) + amplitude * envelope * std::sin(2 * PI * (time * cycles - phase));
    };
}

}  // namespace

float ReadTime(const SourceNode& node) {
    const float time = node.Number();
    if (time < 0 || time > 1) node.Fail("a time is a fraction of the move, from 0 to 1");
    return time;
}

Curve ReadCurve(const SourceNode& node, const CurveSyntax& syntax) {
    if (node["wave"]) return ReadWave(node, syntax);
    std::vector<Key> keys = ReadKeys(node, syntax);
    SetSlopes(keys);
    return [keys, delay = syntax.delay](float time) {
        // An undelayed time is not wrapped, because 1 would become 0 and the curve would end on
        // its first key's value.
        return Interpolate(keys, delay == 0 ? time : Wrapped(time - delay));
    };
}

// Builds the forward, vertical and tilting motion of a foot. In each cycle the foot is on the
// ground for the fraction `ground` and swings for the rest.
StepCurves ReadStep(const SourceNode& node, float delay) {
    node.AllowKeys({"stride", "lift", "ground", "tilt", "cycles"});
    const float stride = node.Required("stride").Number(), lift = node.Required("lift").Number();
    const float ground = node["ground"].Positive(0.6f), tilt = node["tilt"].Number(20);
    const float cycles = node["cycles"].Positive(1);
    // At 1 the swing would have no length, and the division by 1 - ground below would fail.
    if (ground >= 1) node["ground"].Fail("a foot has to leave the ground: expected less than 1");

    const auto phase = [=](float time) { return Wrapped((time - delay) * cycles); };
    // Progress of the swing: 0 while the foot is on the ground, then rising towards 1. With a
    // ground of 0.6, phase 0.8 gives 0.5. Lift and tilt are sines of it, so both vanish on the
    // ground.
    const auto swing = [=](float time) { return std::max(phase(time) - ground, 0.f) / (1 - ground); };
    // The swing leaves and meets the ground at the ground's own speed, so that the foot does not scuff.
    const float groundSlope = -stride * (1 - ground) / ground;
    return {
        [=](float time) {
            // On the ground the foot moves evenly from half a stride ahead to half a stride
            // behind, and the swing brings it back. For a stride of 30 and a ground of 0.6 it goes
            // from 15 to -15, and the swing starts and ends with a slope of -20.
            if (phase(time) <= ground) return stride * (0.5f - phase(time) / ground);
            return Hermite(-stride / 2, groundSlope, stride / 2, groundSlope, swing(time));
        },
        [=](float time) { return -lift * std::sin(PI * swing(time)); },
        [=](float time) { return tilt * std::sin(PI * swing(time)) * (0.3f + std::cos(PI * swing(time))); },
    };
}
