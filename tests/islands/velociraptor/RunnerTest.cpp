/*
 * Runs the runner game and checks its ground, gauge, stumbles, boost, jumps, hint and finish. The
 * constructor enters the game and keeps its raptor and map; tests then wait for play. Most clear
 * the road and hand chosen items straight to the game, which makes points and speed predictable
 * without steering the raptor into anything. Durations are bracketed by a check shortly before and
 * one shortly after the expected moment.
 */
#include "engine/graphics/Drawable.h"
#include "islands/velociraptor/VelociraptorTest.h"

namespace {

using namespace Tovan::Dino::Velocirpator;

/// Play begins once the raptor has run in, about 2.6 s after the runner starts to slide in.
class RunnerTest : public VelociraptorTest {
protected:
    RunnerTest() : game(EnterRunner()), raptor(game->_raptor), map(game->_mapScrollManager) {
        game->onClear.Listen(game, [this] { ++clears; });
    }

    void AwaitPlay() {
        ASSERT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 5));
    }
    /// Only what a test puts in the raptor's way meets it.
    void ClearTheRoad() {
        // Repeated after each frame, so that an item made active again later is put out as well.
        afterFrame.Listen(game, [this] {
            for (const Ref<Item>& item : game->Items()) item->SetActiveItem(false);
        });
    }
    /// The first item of that kind, made ready if its variant has not yet been shown.
    Ref<Item> ItemOf(EItemType type, int subType) const {
        for (const Ref<Item>& item : game->Items()) {
            // A sub number has meaning within its own type alone, so the kind is read from the
            // matching enum and the type is compared with it.
            const int sub = type == EItemType::Positive ? static_cast<int>(item->PositiveType())
                                                        : static_cast<int>(item->NegatvieType());
            if (item->ItemType() != type || sub != subType) continue;
            // An item has no look until it is first made ready, and callers go on to use that
            // look.
            if (!item->Look()) item->InitItem();
            return item;
        }
        return nullptr;
    }
    Ref<Item> Beef() const { return ItemOf(EItemType::Positive, static_cast<int>(EItemPositiveType::Beef)); }
    Ref<Item> BigBeef() const { return ItemOf(EItemType::Positive, static_cast<int>(EItemPositiveType::BigBeef)); }
    Ref<Item> Obstacle(EItemNegativeType type) const { return ItemOf(EItemType::Negative, static_cast<int>(type)); }
    // Passes the item directly to the game, with no collision, so its position does not matter.
    // The effect on points and speed can be read at once, without a step.
    void Meet(Ref<Item> item) {
        item->InitItem();
        game->PlayRaptorActionWithItem(item);
    }
    float Speed() const { return map->_scrollSpeed; }
    // The first drawable stands for the whole raptor.
    float Alpha() const { return raptor->object->GetComponentsInChildren<Drawable>().front()->Alpha(); }
    /// Waits for the boosted look, which comes on the ground.
    void AwaitBoostShown() {
        ASSERT_TRUE(WaitUntil([this] { return raptor->IsBoostShown(); }, 3));
    }

    // Declared before raptor and map, which the constructor reads from it; members are initialised
    // in the order of declaration.
    Ref<VelociraptorGame2> game;
    Ref<Raptor> raptor;
    Ref<MapScrollManager> map;
    int clears = 0;
};

TEST_F(RunnerTest, TheGroundStaysWholeAndAlternatesHoweverLongTheRun) {
    AwaitPlay();
    game->SetEnabled(false);  // takes nothing, so that the run never ends
    const std::vector<Ref<SceneObject>> segments = map->_MapObjs;
    const float width = map->_mapWidth;
    const float start = map->object->LocalPosition().x;
    int moves = map->CurMapIdx();
    Ref<SceneObject> last;
    constexpr float SPEEDS[] = {333, 576, 260, 417};  // as the game's changes of speed
    constexpr float SLACK = 1;                        // a rounding
    for (double seconds = 0; seconds < 900; seconds += 0.5) {
        // The speed changes every 10 s and the list repeats: at 25 s the index is 2, which gives
        // 260, and at 45 s it is 4 % 4, so 333 again.
        map->ChanageMapSpeed(SPEEDS[static_cast<int>(seconds / 10) % 4]);
        Wait(0.5);
        // A segment moves each time the map has scrolled a segment further: none comes late.
        const float ahead = start - map->object->LocalPosition().x - width * static_cast<float>(map->CurMapIdx());
        // If a segment were 1000 wide, a scroll of 3400 after three moves would leave 400, which
        // is in range. A scroll of 4100 with the count still at three would leave 1100: a move is
        // late.
        ASSERT_TRUE(ahead > -SLACK && ahead < width + SLACK) << ahead << " after " << seconds << " s";
        if (map->CurMapIdx() != moves) {
            moves = map->CurMapIdx();
            // The segment further to the right is the one that has just moved. The name hides the
            // distance above within this block.
            const Ref<SceneObject> ahead =
                segments[0]->Position().x > segments[1]->Position().x ? segments[0] : segments[1];
            EXPECT_NE(ahead, last) << "Slope and Flat take turns";
            if (!last) EXPECT_EQ(ahead, segments[static_cast<int>(EMapObjType::Flat)]) << "Flat moves first";
            last = ahead;
        }
        // What stands from 400 left of the screen to 400 right of it is ground, without a gap.
        float covered = -400;
        // Two passes, because the left segment may come second in the list. With a width of 1500
        // and segments at 1100 and -400, the first pass reaches 1100 and the second 2600.
        for (int pass = 0; pass < 2; ++pass) {
            for (const Ref<SceneObject>& segment : segments) {
                const float x = segment->Position().x;
                // The 0.01 forgives rounding where two segments join.
                if (segment->IsActive() && x <= covered + 0.01f && x + width > covered) covered = x + width;
            }
        }
        // 1680 is the screen's 1280 and the 400 beyond it.
        ASSERT_GE(covered, 1680) << "a gap after " << seconds << " s, at " << covered;
    }
    // Makes sure that the checks on a move have really run, and often.
    EXPECT_GT(moves, 100);
}

TEST_F(RunnerTest, MeatFillsTheGaugeAndAStumbleCostsAPointDownToNoneAndStopsTheMapForItsLength) {
    ClearTheRoad();
    AwaitPlay();
    const float speed = Speed();
    // A stone stops the map for one second: still at 0.9 s, running again at 1.1 s.
    Meet(Obstacle(EItemNegativeType::Stone));
    EXPECT_EQ(game->Points(), 0) << "never below none";
    EXPECT_EQ(Speed(), 0);
    Wait(0.9);
    EXPECT_EQ(Speed(), 0);
    Wait(0.2);
    EXPECT_EQ(Speed(), speed);

    Meet(Beef());
    Meet(Beef());
    EXPECT_EQ(game->Points(), 2);
    Meet(Obstacle(EItemNegativeType::Banana));
    EXPECT_EQ(game->Points(), 1);
    Wait(1.4);
    EXPECT_EQ(Speed(), 0) << "a banana's tumble lasts 1.5 s";
    Wait(0.2);
    EXPECT_EQ(Speed(), speed);
    // One point of the 36 that fill the gauge, about 0.028.
    EXPECT_NEAR(game->_guage->Value(), 1 / 36.f, 0.001f);
}

TEST_F(RunnerTest, ABoostedRaptorKnocksObstaclesAwayForNothingAndASecondBigMeatDoesNotLengthenIt) {
    ClearTheRoad();
    AwaitPlay();
    const float speed = Speed();
    Meet(BigBeef());
    EXPECT_EQ(game->Points(), 3);
    // The points count at once, but the boosted look waits for the ground, so speed and size are
    // checked after it.
    AwaitBoostShown();
    const double boosted = Time::Now();
    EXPECT_NEAR(Speed(), speed * 1.6f, 0.01f);
    Wait(0.5);
    EXPECT_NEAR(raptor->object->LocalScale().x, 1.3f, 0.01f);

    const Ref<Item> bomb = Obstacle(EItemNegativeType::Bomb);
    Meet(bomb);
    EXPECT_EQ(game->Points(), 3);
    EXPECT_NEAR(Speed(), speed * 1.6f, 0.01f) << "the map runs on";
    EXPECT_FALSE(raptor->IsDefeat());
    EXPECT_EQ(CountTraced("sound", "items#knock"), 1);
    EXPECT_FALSE(bomb->Look()->IsActiveSelf()) << "its copy flies";
    EXPECT_EQ(World::Find("runner/flying")->ChildCount(), 1);

    // Puts the second big meat at least 2.5 s into the boost. If it started the six seconds anew,
    // the end would come after 8.5 s, well outside the tolerance below.
    Wait(2);
    Meet(BigBeef());
    EXPECT_EQ(game->Points(), 6);
    ASSERT_TRUE(WaitUntil([this] { return !raptor->IsBoostShown(); }, 8));
    EXPECT_NEAR(Time::Now() - boosted, 6, 0.6) << "the boost ends six seconds after the first big meat";
    EXPECT_EQ(Speed(), speed);

    bomb->InitItem();
    EXPECT_TRUE(bomb->Look()->IsActiveSelf());
    // The copy is gone from the tree after a frame, not at once.
    Step();
    EXPECT_TRUE(World::Find("runner/flying")->Children().empty()) << "a reused item starts clean";
}

TEST_F(RunnerTest, ATapJumpsOnceUntilItLandsAndNeverWhileBoosted) {
    ClearTheRoad();
    AwaitPlay();
    Wait(0.5);
    Tap(ToScreen({800, 400}));
    Wait(0.2);
    EXPECT_TRUE(raptor->IsJumping());
    Tap(ToScreen({800, 400}));
    EXPECT_EQ(CountTraced("sound", "raptor#jump"), 1) << "not again in the air";
    EXPECT_EQ(CountTraced("sound", "eff_click"), 1) << "but the tap is answered";
    // Both are asked for, so that the next part begins with the raptor landed and its jump over.
    ASSERT_TRUE(WaitUntil([this] { return raptor->IsGround() && !raptor->IsJumping(); }, 3));
    EXPECT_EQ(raptor->CurState(), ERaptorState::Run);

    Meet(BigBeef());
    AwaitBoostShown();
    for (int tap = 0; tap < 3; ++tap) {
        Tap(ToScreen({800, 400}));
        Wait(0.5);
    }
    EXPECT_EQ(CountTraced("sound", "raptor#jump"), 1);
    // The boost uses the Jump state too, so the state cannot tell whether a tap was taken; the
    // unchanged count of jump sounds does.
    EXPECT_EQ(raptor->CurState(), ERaptorState::Jump);
    ASSERT_TRUE(WaitUntil([this] { return !raptor->Booster(); }, 8));
    Tap(ToScreen({800, 400}));
    EXPECT_EQ(CountTraced("sound", "raptor#jump"), 2) << "the first tap after the boost jumps";
}

TEST_F(RunnerTest, OverlappingStumblesBlinkUntilTheLastEndsAndThenNoMore) {
    ClearTheRoad();
    AwaitPlay();
    Meet(Obstacle(EItemNegativeType::Stone));
    Wait(0.5);
    Meet(Obstacle(EItemNegativeType::Banana));
    // At 1.2 s from the stone. The banana began at 0.5 s and lasts 1.5 s, so it ends at 2 s, and
    // the wait after this one reaches 2.2 s.
    Wait(0.7);  // the stone's second is over; the banana's tumble goes on
    EXPECT_TRUE(raptor->IsDefeat());
    EXPECT_EQ(Speed(), 0);
    Wait(1);
    EXPECT_FALSE(raptor->IsDefeat());
    EXPECT_GT(Speed(), 0);
    // A blinking raptor could be opaque in a single frame, so sixty in a row are checked.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_EQ(Alpha(), 1) << "the blink has stopped";
    }
    EXPECT_EQ(raptor->CurState(), ERaptorState::Run);
}

TEST_F(RunnerTest, AFullGaugeBringsTheFinishWhereTheRaptorCheersAndTheGameClearsOnce) {
    ClearTheRoad();
    AwaitPlay();
    for (int meat = 0; meat < 11; ++meat) Meet(BigBeef());  // 33 points
    // 34 points, still short of the 36 needed; the next three make 37.
    Meet(Beef());
    EXPECT_TRUE(game->IsPlaying());
    Meet(BigBeef());  // beyond the goal, which ends the run at once
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_FALSE(raptor->CanControl());

    // The goal ends play, but the map scrolls on to its finish. The times below count from where
    // it stops.
    ASSERT_TRUE(WaitUntil([this] { return !map->_isScrolling; }, 30));
    const double stop = Time::Now();
    EXPECT_TRUE(map->IsEndMap());
    EXPECT_TRUE(WaitForTrace("runner#ending", 2));
    EXPECT_NEAR(Time::Now() - stop, 1, 0.05);
    EXPECT_NEAR(raptor->object->LocalPosition().x, 512, 1);
    EXPECT_EQ(raptor->CurState(), ERaptorState::Ending);
    EXPECT_TRUE(game->_endingEffectObj->IsActive());
    EXPECT_TRUE(WaitForTrace("clear VelociraptorGame2", 4));
    EXPECT_NEAR(Time::Now() - stop, 4, 0.05);
    Wait(2);
    EXPECT_EQ(clears, 1);
}

TEST_F(RunnerTest, TheHintSpeaksAfterEightIdleSecondsAndATapSilencesIt) {
    AwaitPlay();
    // The first voice comes 12 s into play, four more than the later ones: silent at 11.8 s, heard
    // by 12.2 s.
    Wait(4 + 8 - 0.2);
    EXPECT_EQ(CountTraced("sound", "runner#noTouch"), 0);
    Wait(0.4);
    EXPECT_EQ(CountTraced("sound", "runner#noTouch"), 1);
    EXPECT_TRUE(game->tapHint->IsActive());
    Wait(8);
    EXPECT_EQ(CountTraced("sound", "runner#noTouch"), 2) << "again every eight seconds";
    Tap(ToScreen({800, 400}));
    EXPECT_FALSE(game->tapHint->IsActive());
    // The tap starts the eight seconds again, without the extra four: nothing at 7.5 s, the third
    // voice by 8.5 s.
    Wait(7.5);
    EXPECT_EQ(CountTraced("sound", "runner#noTouch"), 2);
    Wait(1);
    EXPECT_EQ(CountTraced("sound", "runner#noTouch"), 3);
}

TEST_F(RunnerTest, ThePauseHoldsTheMap) {
    AwaitPlay();
    PressBack();
    // Read once the pause is on, so that movement before it does not count.
    const float x = map->object->LocalPosition().x;
    Wait(3);
    EXPECT_EQ(map->object->LocalPosition().x, x);
    PressBack();
    Wait(0.5);
    EXPECT_LT(map->object->LocalPosition().x, x);
}

}  // namespace
