#include "kits/paint/Painter.h"
#include "shell/kits/PaintGoal.h"
#include "support/EngineTest.h"

using namespace Tovan;

namespace {

/// A line painter of 200 × 100 pixels in the middle of the screen, one screen pixel to the canvas pixel, whose region
/// is the left half of its canvas, and a goal of half of it; the finger goes through the goal's checker.
class PaintGoalTest : public EngineTest {
protected:
    PaintGoalTest() {
        LoadScene(R"(
- name: painter
  position: [640, 360]
  scale: 100
  Painter: {paintType: DrawLine, m_renderTexWidth: 200, m_renderTexHeight: 100, penMat: kits/paint/pen, canvasMat: kits/paint/canvas}
  PainterProgressChecker: {}
- {name: hint, active: false}
- name: goal
  PaintGoal: {checker: /painter, hint: /hint, completeProgress: 0.5, celebrateDelay: 0.2}
)");
        goal = Find<PaintGoal>("goal");
        Bitmap left(200, 100, {0, 0, 0, 0});
        left.Paste(Bitmap(100, 100, {255, 255, 255, 255}), 0, 0);
        goal->region = Texture::Create(left);
        goal->onClear.Listen(goal, [this] { ++cleared; });
        Step();
    }

    /// Sweeps over the rows of the left half.
    void PaintLeftHalf() {
        for (const float y : {320.f, 350.f, 380.f, 405.f}) {
            finger.Down({545, y});
            finger.MoveTo({635, y}, 0.2);
            finger.Up();
        }
    }

    Ref<PaintGoal> goal;
    int cleared = 0;
};

}  // namespace

TEST_F(PaintGoalTest, CountsTheRegionOnlyOnceBegunAndClearsOnce) {
    Find<Painter>("painter")->Init();
    PaintLeftHalf();
    Wait(1);
    EXPECT_EQ(cleared, 0) << "not begun";
    EXPECT_FALSE(goal->IsPlaying());

    goal->Begin();
    EXPECT_GT(goal->checker->Points().Total(), 0);
    EXPECT_TRUE(Find("hint")->IsActiveSelf());
    finger.Down({700, 360});
    finger.MoveTo({735, 360}, 0.2);
    finger.Up();
    EXPECT_FALSE(Find("hint")->IsActiveSelf()) << "hidden by a touch";
    EXPECT_EQ(goal->checker->Progress(), 0) << "the right half does not count";

    PaintLeftHalf();
    EXPECT_FALSE(goal->IsPlaying());
    Wait(1);
    EXPECT_EQ(cleared, 1);
    PaintLeftHalf();
    goal->Begin();
    Wait(1);
    EXPECT_EQ(cleared, 1) << "once";
    EXPECT_EQ(CountTraced("sound", "kits/paint/paint#crayon"), 0) << "no stroke sound was given";
}

TEST_F(PaintGoalTest, ShowsTheHintAgainAfterFiveSecondsWithoutPainting) {
    goal->Begin();
    finger.Tap({500, 360});
    EXPECT_FALSE(Find("hint")->IsActiveSelf());
    Wait(4.5);
    EXPECT_FALSE(Find("hint")->IsActiveSelf());
    Wait(1);
    EXPECT_TRUE(Find("hint")->IsActiveSelf());
}
