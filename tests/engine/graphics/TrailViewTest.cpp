/*
 * Moves an object across the screen frame by frame and checks the streak behind it by its pixels
 * and its number of points, including how it expires, stops and is cleared.
 */
#include "engine/graphics/TrailView.h"
#include "support/DrawingTest.h"

namespace {

class TrailViewTest : public DrawingTest {
protected:
    TrailViewTest() {
        LoadScene(R"(
- {name: finger, position: [100, 360], TrailView: {time: 0.5, width: 40, color: "#ff0000"}}
)");
        trail = Find<TrailView>("finger");
    }

    /// Across the screen to the right, a frame at a time.
    void Sweep(float toX, int frames) {
        // Starts from wherever the object is, so that sweeps can follow one another.
        const Vec2 from = trail->object->Position();
        for (int frame = 1; frame <= frames; ++frame) {
            trail->object->SetPosition(glm::mix(from, Vec2(toX, 360), static_cast<float>(frame) / frames));
            Step();
        }
    }

    Ref<TrailView> trail;
};

TEST_F(TrailViewTest, FollowsTheObjectAndNarrowsAndFadesBehindIt) {
    Sweep(700, 6);
    const Bitmap picture = Look();
    // The newest end is red and wide; the oldest has faded to almost nothing.
    EXPECT_THAT(picture.At(690, 360), Shows(RED));
    // 15 below the middle is still inside half the width of 40 near the newest end.
    EXPECT_GT(picture.At(690, 375).r, 200);
    EXPECT_LT(picture.At(150, 360).r, picture.At(600, 360).r);
    EXPECT_THAT(picture.At(690, 420), Shows(BLACK));

    // Longer than the trail's 0.5 seconds, so every point of the sweep has expired.
    Wait(0.6);
    EXPECT_EQ(trail->PointCount(), 1u) << "only where it rests";
    EXPECT_THAT(Look().At(600, 360), Shows(BLACK));
}

TEST_F(TrailViewTest, WithNoTimeOrNotEmittingItLeavesNoStreak) {
    trail->SetTime(0);
    Sweep(700, 4);
    EXPECT_EQ(trail->PointCount(), 0u);

    trail->SetTime(0.5f);
    trail->emitting = false;
    Sweep(1100, 4);
    EXPECT_EQ(trail->PointCount(), 0u);
    EXPECT_THAT(Look().At(900, 360), Shows(BLACK));

    trail->emitting = true;
    Sweep(1200, 2);
    Sweep(100, 2);
    // The points are too young to expire, so only the call can remove them.
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0u);
    EXPECT_THAT(Look().At(600, 360), Shows(BLACK));
}

}  // namespace
