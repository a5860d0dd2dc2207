/*
 * Plays the cheering game from its slide-in to its clear and measures it in game time. The
 * constructor enters the stage and counts its clears; the helpers then carry a test through the
 * phases in order, AwaitCheering until taps count and CheerUp until the gauge is full. The tests
 * cover the filling of the gauge, the droop of an idle game, and the dance after a full gauge with
 * its rising tween speed.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "islands/corythosaurus/CorythosaurusTest.h"

namespace {

/// The cheering game, from the moment it begins to slide in.
class CheeringGameTest : public CorythosaurusTest {
protected:
    CheeringGameTest() : game(EnterCheering()) {
        game->onClear.Listen(game, [this] { ++clears; });
    }

    void TapBody() { Tap(game->_corytho->_inputs.front()->object); }
    void AwaitCheering() {
        ASSERT_TRUE(WaitUntil([this] { return game->IsCheering(); }, 6));
    }
    void CheerUp() {
        // The limit of 40 taps ends the loop if the first stage is never left, so that the checks
        // after it fail instead of the test hanging.
        for (int taps = 0; taps < 40 && game->_corytho->IsStage1(); ++taps) TapBody();
    }

    Ref<CorythosaurusGame2> game;
    int clears = 0;
};

TEST_F(CheeringGameTest, TapsOnTheDinosaurFillTheGaugeAlongTheCurveAndEverySixthIsPraised) {
    const double start = Time::Now();
    ASSERT_TRUE(WaitForTrace("cheering#narr.0", 3));
    EXPECT_NEAR(Time::Now() - start, 2, 0.05);
    TapBody();
    EXPECT_EQ(game->Score(), 0) << "not before the gauge has come";
    AwaitCheering();
    EXPECT_NEAR(Time::Now() - start, 2 + game->_gameData->Stage1StartDelay(), 0.05);
    EXPECT_TRUE(game->_guage->object->IsActive());
    for (int tap = 0; tap < 10; ++tap) TapBody();
    Wait(0.4);
    EXPECT_EQ(game->Score(), 10);
    // Ten taps stand at 0.5 along the curve, so the gauge has to show the curve's value there,
    // which need not be 0.5 itself.
    EXPECT_NEAR(game->_guage->Value(), game->numOfTouchCurve.Evaluate(0.5f), 1e-3);
    EXPECT_EQ(CountTraced("sound", "cheering#touch"), 10);
    EXPECT_EQ(CountTraced("sound", "cheering#success"), 1) << "at the sixth tap";

    Tap(ToScreen({160, 560}));  // the grass answers, and counts for nothing
    EXPECT_EQ(game->Score(), 10);
}

TEST_F(CheeringGameTest, LeftAloneItDroopsWhileTheFriendsCheerAndTheVoiceCallsUntilTheNextTap) {
    AwaitCheering();
    const float watchAt = 4, idle = game->_gameData->GameNoActionDelay();
    Wait(watchAt + idle - 0.1);
    // Despite its name, Victory turns true when the game is left idle, and a tap sets it back to
    // false.
    EXPECT_FALSE(game->_corytho->Victory);
    Wait(0.2);
    EXPECT_TRUE(game->_corytho->Victory);
    EXPECT_EQ(CountTraced("sound", "cheering#noTouch"), 1);
    EXPECT_EQ(CountTraced("anim", "siffa 2 loop"), 1);
    Wait(8);
    EXPECT_EQ(CountTraced("sound", "cheering#noTouch"), 2) << "again every eight seconds";

    TapBody();
    EXPECT_FALSE(game->_corytho->Victory);
    Wait(idle - 0.2);
    EXPECT_EQ(CountTraced("sound", "cheering#noTouch"), 2) << "the tap ended the voice and restarted the watch";
}

TEST_F(CheeringGameTest, AFullGaugeBringsATwentySixSecondDanceFasterInStepsThenTheClear) {
    AwaitCheering();
    CheerUp();
    const double full = Time::Now();
    EXPECT_EQ(game->Score(), game->_gameData->MaxScore());
    TapBody();
    EXPECT_EQ(CountTraced("sound", "cheering#touch"), game->_gameData->MaxScore()) << "taps close as the gauge fills";
    ASSERT_TRUE(WaitUntil([this] { return game->IsDancing(); }, 2));
    EXPECT_NEAR(Time::Now() - full, 1.5, 0.05);
    Wait(1);
    EXPECT_FLOAT_EQ(Tweens::TimeScale(), 1.2f);
    Wait(3);
    EXPECT_FLOAT_EQ(Tweens::TimeScale(), 1.3f);

    ASSERT_TRUE(WaitUntil(
        [this] {
            // any_of does not tell which bubble matched, so the loop below repeats the same two
            // conditions to find it, and stops after one burst to keep the sound count at 1.
            return std::ranges::any_of(game->Bubbles(),
                                       [](const auto& b) { return b->IsUse() && b->_shakeTarget->Position().y > 150; });
        },
        10));
    for (const auto& bubble : game->Bubbles()) {
        if (!bubble->IsUse() || bubble->_shakeTarget->Position().y <= 150) continue;
        Tap(bubble->_shakeTarget->Position());
        EXPECT_TRUE(bubble->_bubbleAnim->GetBool("burst"));
        EXPECT_EQ(CountTraced("sound", "cheering#bubble"), 1);
        break;
    }

    ASSERT_TRUE(WaitForTrace("cheering#ending", 30));
    // From the full gauge it takes 1.5 s until the dance, 26 s of dancing and 2 s more until the
    // ending sound: 29.5 s in all.
    EXPECT_NEAR(Time::Now() - full, 1.5 + 26 + 2, 0.1);
    EXPECT_FLOAT_EQ(Tweens::TimeScale(), 1);
    EXPECT_TRUE(std::ranges::all_of(game->Bubbles(), [](const auto& b) { return b->Die(); }));
    Wait(4.1);
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(game->_guage->object->IsActive());
}

}  // namespace
