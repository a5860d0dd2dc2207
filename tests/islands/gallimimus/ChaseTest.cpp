/*
 * Plays the chase, in which taps keep the gallimimus ahead of a predator while the gauge fills.
 * Two measures run against each other: at the full gap Interval is MAX_INTERVAL and TracerX is 0,
 * and at the catch Interval is 0 and TracerX is MAX_INTERVAL. WaitForChase skips the entry, and
 * TapUntil brings the touch count to a given number at a given pace, since the count decides when
 * the predator sprints and the pace whether it gets near.
 */
#include "islands/gallimimus/GallimimusTest.h"
#include "islands/gallimimus/chase/GallimimusGame2_gallimi.h"
#include "islands/gallimimus/chase/GallimimusGame2_tracer.h"

namespace {

using namespace Tovan::Dino::Gallimimus;
using State = GallimimusGame2_tracerAniState;

class ChaseTest : public GallimimusTest {
protected:
    ChaseTest() : game(EnterChase()) {
        game->onClear.Listen(game, [this] { ++clears; });
    }

    void TapGallimi() { Tap(game->_gallimi->object); }
    float TracerX() const { return game->Tracer()->object->LocalPosition().x; }
    /// Waits for the chase proper, from where the predator's entry ends.
    void WaitForChase() {
        // A timeout here ends this helper only, and the test goes on to its own checks.
        ASSERT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 10));
    }
    /// Taps until the count reaches `count`, one tap every `seconds`, checking where the predator stands.
    void TapUntil(int count, double seconds) {
        // Works towards a total, not a number of taps: after TapUntil(20) a call with 21 adds one
        // tap. It returns `seconds` after the last tap, or early when play ends.
        while (game->TouchCount() < count && game->IsPlaying()) {
            TapGallimi();
            Wait(seconds);
            if (!game->IsPlaying()) return;  // it runs back off the screen
            // The predator's place must stay between the full gap and the catch after every tap,
            // however fast or slow the taps are.
            EXPECT_GE(TracerX(), 0);
            EXPECT_LE(TracerX(), GallimimusGame2::MAX_INTERVAL);
        }
    }

    Ref<GallimimusGame2> game;
    int clears = 0;
};

TEST_F(ChaseTest, APredatorIsNamedAsItEntersAndStartsTheChaseAtTheFullGap) {
    WaitUntilSince(GallimimusGame2::ENTER_AT + 0.1);
    const Ref<GallimimusGame2_tracer> tracer = game->Tracer();
    ASSERT_TRUE(tracer);
    EXPECT_TRUE(tracer->object->IsActive());
    EXPECT_TRUE(game->_gallimi->object->IsActive());
    // Either predator may have been chosen, so the test reads which one it is and expects that
    // one's narration and not the other's.
    const bool isTyrano = tracer->object->Name() == "tyrano";
    EXPECT_EQ(CountTraced("sound", "chase#narr_tyrano"), isTyrano ? 1 : 0);
    EXPECT_EQ(CountTraced("sound", "chase#narr_carno"), isTyrano ? 0 : 1);
    for (const Ref<GallimimusGame2_tracer>& other : game->_tracers) {
        if (other != tracer) EXPECT_FALSE(other->object->IsActive()) << "only one chases";
    }

    WaitForChase();
    Wait(0.05);
    EXPECT_EQ(game->Interval(), GallimimusGame2::MAX_INTERVAL);
    EXPECT_EQ(TracerX(), 0) << "placed at the full gap, wherever its entry ended";
    EXPECT_TRUE(game->_guage->object->IsActive());
    WaitUntilSince(GallimimusGame2::INTRO_AT + 0.1);
    EXPECT_EQ(CountTraced("sound", "chase#narr_intro"), 1);
}

TEST_F(ChaseTest, WithoutTapsThePredatorCatchesUpAndRoarsAndTheGaugeStillFills) {
    WaitForChase();
    ASSERT_TRUE(WaitUntil([this] { return game->Tracer()->AniState() == State::Attack; }, 10));
    EXPECT_EQ(TracerX(), GallimimusGame2::MAX_INTERVAL);
    EXPECT_EQ(game->_gallimi->_skelAni->AnimationName(), "3");

    // Read once the predator has caught up, so that the ten seconds are all spent at the caught
    // rate. They add 60 / 900, about 0.067; at that rate the whole gauge takes 150 s, within the
    // 200 s allowed below.
    const float before = game->_guage->Value();
    Wait(10);
    EXPECT_TRUE(game->tapHint->IsActive()) << "a hand shows where to tap";
    EXPECT_NEAR(game->_guage->Value() - before, 10 * 6 / 900.f, 0.002f) << "the caught rate";
    EXPECT_EQ(TracerX(), GallimimusGame2::MAX_INTERVAL);

    TapGallimi();
    EXPECT_FALSE(game->tapHint->IsActive());
    // A moment for the gap to open, after which the predator must have left its attack and dropped
    // back.
    Wait(0.2);
    EXPECT_EQ(game->Tracer()->AniState(), State::Idle) << "a tap sends the gallimimus off again";
    EXPECT_LT(TracerX(), GallimimusGame2::MAX_INTERVAL);

    ASSERT_TRUE(WaitUntil([this] { return clears > 0; }, 200)) << "a child who does nothing still gets to the end";
}

TEST_F(ChaseTest, TheTwoSprintStretchesLetThePredatorRunInAlthoughTheChildTaps) {
    WaitForChase();
    const float speed = game->_gameData->_tracerTraceMoveSpeed;
    const int r = game->RanTouchCriteria();
    // The second stretch begins after a count that varies within these limits, so the table below
    // is built from it.
    ASSERT_GE(r, GallimimusGame2::SECOND_SPRINT_MIN);
    ASSERT_LE(r, GallimimusGame2::SECOND_SPRINT_MAX);

    // Each count, and whether the tap that reaches it is a sprint tap.
    const std::vector<std::pair<int, bool>> taps = {{20, false}, {21, true},    {39, true},     {40, false},
                                                    {r, false},  {r + 1, true}, {r + 19, true}, {r + 20, false}};
    // Each stretch is 19 taps long, 21 to 39 and r + 1 to r + 19, and both sides of every edge are
    // tried. The counts have to rise from row to row, because TapUntil can add taps but not take
    // them back.
    for (const auto& [count, isSprint] : taps) {
        TapUntil(count, 0.4);
        EXPECT_EQ(game->IsTraceBoost(), isSprint) << "tap " << count;
        EXPECT_FLOAT_EQ(game->TraceSpeed(), isSprint ? 3 * speed : speed) << "tap " << count;
    }
}

TEST_F(ChaseTest, SprintTapsDoNotHoldThePredatorBackAndTheNextOrdinaryTapDoes) {
    WaitForChase();
    TapUntil(20, 0.3);
    ASSERT_TRUE(game->IsPlaying());
    // Kept from before the sprint, to show below that the predator had not already caught up.
    const float gap = game->Interval();
    // Taps 21 on, a little slower than the watch: after the last counted tap ages, the predator sprints in.
    TapUntil(30, 0.6);
    EXPECT_EQ(game->Tracer()->AniState(), State::Attack) << "caught although the child taps";
    EXPECT_EQ(game->Interval(), 0);
    EXPECT_GT(CountTraced("sound", "tracer#boost"), 0);
    EXPECT_GT(gap, 0);

    // Taps 31 to 39 still belong to the sprint and hold nothing back; the 40th is the first
    // ordinary one and opens the gap again.
    TapUntil(40, 0.3);
    Wait(0.3);
    EXPECT_EQ(game->Tracer()->AniState(), State::Idle);
    EXPECT_GT(game->Interval(), 0) << "tap 40 counts again";
}

TEST_F(ChaseTest, AFullGaugeEndsItOnceTheGoalScrollsInAndTheGallimimusRunsHome) {
    WaitForChase();
    while (game->IsPlaying() && Since() < 300) TapUntil(game->TouchCount() + 5, 0.3);
    ASSERT_TRUE(game->IsEnding());
    EXPECT_EQ(game->_guage->Value(), 1);
    const int taps = game->TouchCount();
    TapGallimi();
    EXPECT_EQ(game->TouchCount(), taps) << "taps after the end do nothing";
    EXPECT_TRUE(game->_exitObj->IsActive());

    ASSERT_TRUE(WaitForTrace("chase#exit", 10));
    EXPECT_EQ(CountTraced("sound", "chase#exit"), 1);
    ASSERT_TRUE(WaitUntil([this] { return game->_bgMover->CurrentMovementSpeed() == 0; }, 10));
    // Noted when the ground comes to rest, as the eight seconds to the clear are reckoned from
    // there and not from the full gauge.
    const double stopped = Since();
    ASSERT_TRUE(WaitUntil([this] { return clears > 0; }, 10));
    EXPECT_NEAR(Since() - stopped, 8, 0.1);
    EXPECT_EQ(game->_gallimi->_skelAni->AnimationName(), "4");
    Wait(2);
    EXPECT_EQ(clears, 1);
}

}  // namespace
