/*
 * Plays the runner stage, where swipes move the carnotaur sideways or make it jump while items
 * come down the road. ReachRunner enters the stage, TakeLessons goes through the two taught moves,
 * and Send puts a chosen item in the way. The tests watch the world's time scale, the run's own
 * clock fCumTime and the pause flag, which together show whether the world runs, stands still or
 * races.
 */
#include "engine/core/Time.h"
#include "islands/carnotaurus/CarnotaurusTest.h"

namespace {

using Tovan::Dino::Carnotaurus::Game2::Obstacle;

class RunnerTest : public CarnotaurusTest {
protected:
    Vec2 Carno() const { return runner->crano->object->Position(); }

    /// A swipe on the road, starting above the carnotaur.
    void Swipe(Vec2 by) {
        const Vec2 from = Carno() + Vec2(0, 150);
        finger.Drag(ToScreen(from), ToScreen(from + by), 0.25);
    }

    /// Both lessons, as a child who does as told.
    void TakeLessons() {
        // A swipe counts as the lesson's answer only once the stage names the direction it waits
        // for, hence a wait before each one.
        ASSERT_TRUE(WaitUntil([this] { return runner->sNeedToMoveDir == "right"; }, 20));
        Swipe({250, 0});
        ASSERT_TRUE(WaitUntil([this] { return runner->sNeedToMoveDir == "up"; }, 20));
        Swipe({0, 250});
        // Returning in mid-jump would let the next item pass under the carnotaur.
        ASSERT_TRUE(WaitUntil([this] { return !runner->crano->isCranoJump; }, 3));
    }

    /// An item on its way down the carnotaur's side of the road.
    Ref<Obstacle> Send(ECranoGame2_itemType type) {
        const Ref<Obstacle> item = Instantiate(runner->itemPrf, runner->itemGenerationSpot, Vec2(3000, 0));
        item->OnCreated = {runner, &Runner::OnCreatedItem};
        // Stones take the middle. Other items take the half of the 1280-unit road where the
        // carnotaur is now, so after the first lesson's move to the right they come down the right
        // and meet it without a further swipe.
        const auto lane = type == ECranoGame2_itemType::STONE ? ECranoGame2_itemPosType::CENTER
                          : Carno().x < 640                   ? ECranoGame2_itemPosType::LEFT
                                                              : ECranoGame2_itemPosType::RIGHT;
        item->InitItemInfo(type, runner->itemGenerationSpot, runner->itemGenerationPostion->Position(), lane, 0);
        return item;
    }
};

TEST_F(RunnerTest, TheWorldRunsAtItsOwnSpeedOnlyOnceTheRunnerIsIn) {
    solver.Solve();
    EXPECT_EQ(Time::Scale(), 1) << "the opening ran at the runner's speed";
    ASSERT_TRUE(WaitUntil([this] { return feeding->bGameStart; }, 5));
    EXPECT_EQ(Time::Scale(), 1);
    feeding->Clear();
    ASSERT_TRUE(WaitUntil([this] { return runner->object->IsActive(); }, 1));
    // The scale is set as soon as the stage is active, before it has finished sliding in.
    EXPECT_FLOAT_EQ(Time::Scale(), runner->gameData->carnoDefaultSpeed);
}

TEST_F(RunnerTest, TwoLessonsAcceptOnlyTheMoveThatTheyTeach) {
    ReachRunner();
    EXPECT_TRUE(runner->lockImg->IsLocked());
    ASSERT_TRUE(WaitUntil([this] { return runner->sNeedToMoveDir == "right"; }, 20));
    const Ref<Obstacle> first = runner->obstacleList.front();
    // The obstacle is on the left, so the taught move to the right is the one that dodges it.
    EXPECT_EQ(first->ePosType, ECranoGame2_itemPosType::LEFT);
    EXPECT_THAT(first->eItemType, testing::AnyOf(ECranoGame2_itemType::CREEPER, ECranoGame2_itemType::LOG));
    EXPECT_TRUE(runner->guideNormalRight->IsActive());
    EXPECT_FALSE(runner->lockImg->IsLocked());

    const Vec2 stopped = first->object->Position();
    // Both wrong moves are tried, a jump and a swipe to the other side. Neither may end the
    // lesson, move the obstacle or start the clock.
    Swipe({0, 250});
    Swipe({-250, 0});
    Wait(1);
    EXPECT_EQ(first->object->Position(), stopped) << "the world went on without the lesson's move";
    EXPECT_FALSE(runner->crano->isCranoJump);
    EXPECT_FLOAT_EQ(runner->fCumTime, 0);

    Swipe({250, 0});
    EXPECT_FALSE(runner->bPauseScreen);
    EXPECT_TRUE(runner->bStartTimer) << "the run's time starts with the first lesson's swipe";
    EXPECT_TRUE(runner->lockImg->IsLocked());
    EXPECT_FALSE(runner->guideNormalRight->IsActive());

    ASSERT_TRUE(WaitUntil([this] { return runner->sNeedToMoveDir == "up"; }, 20));
    EXPECT_EQ(runner->obstacleList.back()->eItemType, ECranoGame2_itemType::STONE);
    // The clock has been running since the first swipe, so this value is above 0 and must be the
    // same after the wrong swipe and a second of waiting.
    const float timeAtStone = runner->fCumTime;
    Step();
    EXPECT_TRUE(runner->bTutorialClear);
    Swipe({-250, 0});
    Wait(1);
    EXPECT_FLOAT_EQ(runner->fCumTime, timeAtStone) << "the run's time goes on in the second lesson";
    Swipe({0, 250});
    EXPECT_TRUE(runner->crano->isCranoJump);
    EXPECT_FALSE(runner->lockImg->IsLocked());
    // Long enough for the stone to pass; a failed jump would have traced the defeat by then.
    Wait(3);
    EXPECT_EQ(CountTraced("sound", "carno_defeat"), 0) << "the lesson's jump did not clear the stone";
}

TEST_F(RunnerTest, AHitStopsTheWorldUntilTheCarnotaurIsUpAgain) {
    ReachRunner();
    TakeLessons();
    const Ref<Obstacle> log = Send(ECranoGame2_itemType::LOG);
    ASSERT_TRUE(WaitForTrace("carno_defeat", 8));
    EXPECT_TRUE(log->isDie);
    EXPECT_TRUE(runner->bPauseScreen);
    const float time = runner->fCumTime;
    Swipe({250, 0});
    // The stumble is still going on here: the swipe is ignored and the clock stands. The pause
    // must lift by itself within the next 2 s.
    Wait(0.5);
    EXPECT_FLOAT_EQ(runner->fCumTime, time);
    EXPECT_FALSE(runner->crano->isCranoMove) << "a stumbling carnotaur moved";
    EXPECT_TRUE(WaitUntil([this] { return !runner->bPauseScreen; }, 2));
    EXPECT_GT(runner->fCumTime, time - 0.001f);
}

TEST_F(RunnerTest, AFeverRacesThroughEverythingAndNoJump) {
    ReachRunner();
    TakeLessons();
    Send(ECranoGame2_itemType::FEVER);
    ASSERT_TRUE(WaitForTrace("carno_boost", 8));
    // The fever raises only the world's scale. The normal speed is kept apart in defaultMapSpeed,
    // so that the scale can return to it afterwards.
    const float speed = runner->defaultMapSpeed;
    EXPECT_FLOAT_EQ(Time::Scale(), runner->gameData->carnoBoostSpeed);

    Swipe({0, 250});
    EXPECT_FALSE(runner->crano->isCranoJump);
    EXPECT_TRUE(runner->crano->bCanMove);
    // A stone would normally have to be jumped, which is refused during a fever; it is smashed
    // instead. The star behind it must not begin the fever again.
    Send(ECranoGame2_itemType::STONE);
    Send(ECranoGame2_itemType::FEVER);
    EXPECT_TRUE(WaitForTrace("carno_boost_stone", 6));
    EXPECT_EQ(CountTraced("sound", "carno_defeat"), 0);
    EXPECT_EQ(CountTraced("sound", "carno#carno_boost"), 1) << "a second star started another fever";

    ASSERT_TRUE(WaitUntil([this] { return !runner->bFever; }, 10));
    EXPECT_NEAR(Time::Scale(), runner->defaultMapSpeed, 0.02f);
    EXPECT_NEAR(runner->defaultMapSpeed, speed, 0.02f) << "the speed grew during the fever";
}

TEST_F(RunnerTest, TheGoalComesAfterTheRunAndTheGameClearsOnce) {
    ReachRunner();
    TakeLessons();
    // Puts the clock just before the end of the run, which would otherwise take about a minute and
    // a half to play.
    runner->fCumTime = 89.5f;
    ASSERT_TRUE(WaitUntil([this] { return runner->bGameEnd; }, 1));
    Swipe({250, 0});
    EXPECT_FALSE(runner->crano->isCranoMove) << "a swipe moved the carnotaur after the run";
    ASSERT_TRUE(WaitUntil([this] { return runner->bGeneratedGoal; }, 6));
    EXPECT_FLOAT_EQ(Time::Scale(), 1.2f);
    ASSERT_TRUE(WaitForTrace("voice#call1", 3));
    ASSERT_TRUE(WaitUntil([this] { return runner->game2_2Obj->IsActive(); }, 3));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(runner->game2_1Obj->IsActive());
    // The ending is already under way, so this call is one too many. The 2 s wait after the clear
    // gives a second one time to show up in the trace.
    runner->GameEnding();
    EXPECT_TRUE(WaitForTrace("clear CarnoGame2Manager", 5.1));
    Wait(2);
    EXPECT_EQ(CountTraced("clear", "CarnoGame2Manager"), 1);
    EXPECT_EQ(CountTraced("sound", "narr_ending"), 1);
}

}  // namespace
