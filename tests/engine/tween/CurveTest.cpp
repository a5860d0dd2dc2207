/*
 * Evaluates curves at, between and beyond their keys, and checks the edge cases of no key and one
 * key.
 */
#include <gtest/gtest.h>

#include "engine/tween/Curve.h"

namespace {

TEST(CurveTest, PassesThroughItsKeysHoldsBeyondThemAndNeverOvershoots) {
    const Curve curve{{{0, 0}, {0.5f, 0.8f}, {1, 1}}};
    struct Case {
        float time, value;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 0.8f}, Case{1, 1}, Case{2, 1}}) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5) << c.time;
    }
    float before = 0;
    for (float time = 0; time <= 1; time += 0.01f) {
        const float value = curve.Evaluate(time);
        // Each sample may not fall below the one before; the small slack allows for rounding.
        EXPECT_GE(value, before - 1e-6) << "rising keys give a rising curve, at " << time;
        EXPECT_LE(value, 1) << time;
        before = value;
    }
    const Curve peak{{{0, 0}, {0.5f, 1}, {1, 0}}};
    // A smooth curve through a peak could bulge above it on either side, so both are checked.
    EXPECT_LE(peak.Evaluate(0.45f), 1);
    EXPECT_LE(peak.Evaluate(0.55f), 1);
    EXPECT_EQ(Curve{}.Evaluate(0.5f), 0);
    EXPECT_EQ((Curve{{{0.3f, 2}}}).Evaluate(0.9f), 2);
}

}  // namespace
