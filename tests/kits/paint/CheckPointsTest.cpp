/*
 * Checks how strokes use up a set of points and how such a set is sampled from a picture. The
 * fixture resets the checker with a copied row of points; Drawing then drops those passed since
 * its last call, EndDraw breaks the way, and ClickDraw sets points aside or brings them back.
 */
#include <gtest/gtest.h>

#include "kits/paint/CheckPoints.h"

using namespace Tovan;

namespace {

/// A row of eleven points 0.1 apart along the x axis, and a pen whose half is 0.1 × 0.1 units (a 20-pixel pen),
/// which reaches 0.075 around each point of its way.
class CheckPointsTest : public testing::Test {
protected:
    CheckPointsTest() {
        for (int i = 0; i <= 10; ++i) points.emplace_back(i * 0.1f, 0);
        checker.Reset(points, true, CheckPoints::LerpSize({20, 20}, 1));
    }

    // Declared ahead of the checker and so destroyed after it, as Reset without a copy makes the
    // checker work on this very list.
    std::vector<Vec2> points;
    CheckPoints checker;
};

}  // namespace

TEST_F(CheckPointsTest, StrokesDropThePointsTheyPass) {
    EXPECT_FLOAT_EQ(checker.Lerp().x, 0.1f);
    EXPECT_EQ(checker.Progress(), 0) << "before any stroke";
    checker.Drawing({0, 0});
    EXPECT_EQ(checker.Remaining(), 11) << "the first call only records";
    // The points from 0 to 0.4 go, five of the eleven, and 0.5 stays.
    checker.Drawing({0.45f, 0.05f});
    EXPECT_EQ(checker.Remaining(), 6);
    checker.EndDraw();
    checker.Drawing({1, 0});
    EXPECT_EQ(checker.Remaining(), 6) << "a new stroke starts without a jump";
    checker.Drawing({0.3f, 0});
    EXPECT_EQ(checker.Remaining(), 0);
    EXPECT_EQ(checker.Progress(), 1);
    EXPECT_EQ(points.size(), 11u) << "the data's own list is kept";
}

TEST_F(CheckPointsTest, TouchDownsPutPointsAsideThatOnlyTheyCanBringBack) {
    checker.ClickDraw({0.5f, 0}, false);
    EXPECT_EQ(checker.Remaining(), 10);
    EXPECT_EQ(checker.PutAside(), 1);
    checker.Drawing({0, 0});
    checker.Drawing({0.25f, 0});
    EXPECT_EQ(checker.Remaining(), 7);
    // 0.1 was passed by the stroke, so nothing returns; 0.5 was put aside and does, which makes 7
    // + 1 = 8 left and (11 - 8) / 11 done.
    checker.ClickDraw({0.1f, 0}, true);
    checker.ClickDraw({0.5f, 0}, true);
    EXPECT_EQ(checker.Remaining(), 8) << "passed points stay passed";
    EXPECT_EQ(checker.PutAside(), 0);
    EXPECT_FLOAT_EQ(checker.Progress(), 3.f / 11);
}

TEST_F(CheckPointsTest, UsesUpTheDataOwnListWhenNotCopied) {
    checker.Reset(points, false, {0.1f, 0.1f});
    checker.Drawing({0, 0});
    checker.Drawing({0.25f, 0});
    EXPECT_EQ(points.size(), 8u);
    // The total is taken from the list as it is now, already without 0, 0.1 and 0.2.
    checker.Reset(points, false, {0.1f, 0.1f});
    EXPECT_EQ(checker.Total(), 8);
}

TEST_F(CheckPointsTest, IsDefinedWithNoPointsAndWithAPenOfNoSize) {
    std::vector<Vec2> none;
    checker.Reset(none, true, {0.1f, 0.1f});
    EXPECT_EQ(checker.Progress(), 1) << "nothing to pass over";

    checker.Reset(points, true, {0, 0.1f});
    checker.Drawing({0, 0});
    checker.Drawing({1, 0});
    checker.ClickDraw({0, 0}, false);
    EXPECT_EQ(checker.Remaining(), 11) << "a pen of no width reaches nothing, and the walk ends";

    // A pen of a hair's width is walked a pixel at a time.
    checker.Reset(points, true, {1e-7f, 1e-7f});
    checker.Drawing({0, 0.5f});
    checker.Drawing({1000, 0.5f});
    EXPECT_EQ(checker.Remaining(), 11);
}

TEST(CheckPointsSampleTest, SamplesAnOutlineOnThePensGridAroundTheMiddle) {
    // The grid is a quarter of the scaled pen, rounded down and at least 1: 20 × 0.5 / 4 = 2.5
    // gives 2, and 3 / 4 gives 1.
    EXPECT_EQ(CheckPoints::GridOf({32, 32}, 1), glm::ivec2(8, 8));
    EXPECT_EQ(CheckPoints::GridOf({40, 20}, 0.5f), glm::ivec2(5, 2));
    EXPECT_EQ(CheckPoints::GridOf({3, 3}, 1), glm::ivec2(1, 1)) << "a thin pen samples every pixel";
    EXPECT_EQ(CheckPoints::GridOf({32, 32}, 0), glm::ivec2(1, 1));

    // 32 × 16, opaque on the right half, faint at one pixel.
    Bitmap region(32, 16, {0, 0, 0, 0});
    region.Paste(Bitmap(16, 16, {255, 255, 255, 255}), 16, 0);
    region.At(24, 8).a = 10;
    // Of the four samples on the opaque half, (24, 8) drops out: its alpha of 10 is not above the
    // limit of 10. (16, 0) less the middle (16, 8) is (0, -8) pixels.
    const std::vector<Vec2> points = CheckPoints::Sample(region, {8, 8}, 10);
    EXPECT_EQ(points, (std::vector<Vec2>{Vec2(0, -8) * 0.01f, Vec2(8, -8) * 0.01f, Vec2(0, 0)}))
        << "columns 16, 24; rows 0, 8";
    EXPECT_EQ(CheckPoints::Sample(region, {0, 0}, 10).size(), 16u * 16 - 1) << "a grid of 0 samples every pixel";
}
