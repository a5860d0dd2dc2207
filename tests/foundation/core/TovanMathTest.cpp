/*
 * Checks conversions between vectors and angles in degrees, and the signed angle between two
 * vectors.
 */
#include <gtest/gtest.h>

#include "foundation/core/TovanMath.h"

using namespace Tovan::Math;

TEST(TovanMathTest, AnglesAndVectorsConvertBothWays) {
    for (const float angle : {0.f, 30.f, 90.f, 179.f, 270.f, 359.f}) {
        EXPECT_NEAR(TovanMath::VectorToAngle(TovanMath::AngleToVector(angle) * 7.f), angle, 1e-3);
    }
    EXPECT_EQ(TovanMath::VectorToAngle({0, 0}), 0);
    // The true angle is about -6e-8 degrees; adding 360 in float would give exactly 360, outside
    // the range.
    EXPECT_LT(TovanMath::VectorToAngle({1, -1e-9f}), 360);
    EXPECT_FLOAT_EQ(TovanMath::ClockwiseAngle({1, 0}, {0, 1}), 90);
    EXPECT_FLOAT_EQ(TovanMath::ClockwiseAngle({0, 1}, {1, 0}), -90);
    EXPECT_EQ(TovanMath::ClockwiseAngle({-1, 0}, {1, 0}), 180);
}
