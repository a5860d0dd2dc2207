/*
 * Maps a share of the time to a share of the way. Only the "In" curve of each family is worked
 * out; "Out" is that curve turned half round, and "InOut" joins a half-size copy of each. The
 * arithmetic relies on the order of the enumerators.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace {

// Four arcs of one parabola, shifted and raised so that neighbours meet: at t = 1 / 2.75 the first
// gives 1 and the second 0.25 + 0.75.
float BounceOut(float t) {
    constexpr float STIFFNESS = 7.5625f;
    constexpr float SPAN = 2.75f;
    const auto arc = [t](float middle, float height) { return STIFFNESS * std::pow(t - middle / SPAN, 2.f) + height; };
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5f, 0.75f);
    if (t < 2.5f / SPAN) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "In" curve of a family. Back and Elastic swing a little differently as halves of an "InOut".
float In(Ease family, float t, bool isHalf) {
    const float overshoot = 1.70158f * (isHalf ? 1.525f : 1);
    const float period = isHalf ? 0.45f : 0.3f;
    switch (family) {
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / period);
        case Ease::InBack:
            return t * t * ((overshoot + 1) * t - overshoot);
        default:
            return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float time) {
    // The ends need this shortcut: InExpo, for one, would give 2^-10 at 0.
    if (time <= 0 || time >= 1 || ease == Ease::Linear) return Clamp01(time);

    // After Linear the eases come in threes: In, Out, InOut.
    const int form = (static_cast<int>(ease) - 1) % 3;
    // OutQuad is 5, so its form is 4 % 3 = 1 and its family 4, InQuad.
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return In(family, time, false);
    if (form == 1) return 1 - In(family, 1 - time, false);
    // InOutQuad at 0.75 takes In(0.5) = 0.25 and gives 1 - 0.125 = 0.875.
    return time < 0.5f ? In(family, 2 * time, true) / 2 : 1 - In(family, 2 - 2 * time, true) / 2;
}
