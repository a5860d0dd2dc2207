/*
 * Plays the leaf game by tapping leaves and reads the outcome from the gauge, the stage index, the
 * animation name and the traced sounds. The fixture enters the game in its constructor and counts
 * the clear events of the game it holds at the time. Tests wait for play to begin before they tap,
 * because touches are locked during the narration and each growth. The helpers choose a leaf that
 * is ready and set its kind, so no test depends on which kinds happened to grow.
 */
#include "foundation/util/Util.h"
#include "islands/mussaurus/MussaurusTest.h"
#include "islands/mussaurus/leaves/MussaurusGame1_leaf.h"
#include "islands/mussaurus/leaves/MussaurusGame1_mus.h"

using namespace Tovan;

namespace {

using namespace Tovan::Dino::Mussaurus;

constexpr auto GOOD = EMussaurusGame1_itemType::Positive;
constexpr auto DARK = EMussaurusGame1_itemType::Negative;

/// The leaf game with its real tuning: stages of 8, 10 and 12 good leaves.
class LeavesTest : public MussaurusTest {
protected:
    LeavesTest() { Enter(); }

    // Must run again after each Open, since that brings a new game and the listener sits on the
    // old one. It leaves the count in clears as it was.
    void Enter() {
        game = EnterLeaves();
        game->onClear.Listen(game, [this] { ++clears; });
    }
    void WaitForPlay() {
        ASSERT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 3));
    }

    /// Taps a leaf that is ready, turned into the kind wanted first.
    void TapLeaf(EMussaurusGame1_itemType kind) {
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(WaitUntil([this] { return !Ready().empty(); }, 2));
        const Ref<MussaurusGame1_leaf> leaf = Ready().front();
        if (leaf->ItemType() != kind) leaf->SetType(static_cast<int>(kind));
        Tap(leaf->object);
    }
    std::vector<Ref<MussaurusGame1_leaf>> Ready() const {
        std::vector<Ref<MussaurusGame1_leaf>> ready;
        for (const auto& leaf : game->Leaves()) {
            if (!leaf->IsBusy()) ready.push_back(leaf);
        }
        return ready;
    }
    /// Feeds the stage's good leaves and waits for the growth to end.
    void FillStage(int leaves) {
        // The count has to match what the stage still lacks: 8 taps fill the first stage from
        // empty, while 7 leave it one leaf short and still in play.
        for (int i = 0; i < leaves; ++i) TapLeaf(GOOD);
        Wait(0.2);
    }
    int CountOf(EMussaurusGame1_itemType kind) const {
        return static_cast<int>(
            std::ranges::count_if(game->Leaves(), [=](const auto& leaf) { return leaf->ItemType() == kind; }));
    }
    std::string Playing() const { return game->mus->_skelAni->AnimationName(); }

    Ref<MussaurusGame1> game;
    int clears = 0;
};

TEST_F(LeavesTest, GoodLeavesFillTheGaugeAndDarkOnesTakeAStepBackButNeverBelowEmpty) {
    EXPECT_EQ(game->Leaves().size(), 8u) << "one on each twig";
    Wait(1.1);                            // slid in
    Tap(game->Leaves().front()->object);  // locked until half a second into the narration
    EXPECT_EQ(CountTraced("sound", "leaves#great"), 0);
    WaitForPlay();
    EXPECT_TRUE(game->_guage->object->IsActive());

    // The count is 0 already, so this dark leaf has nothing to take and both the count and the
    // gauge must stay at 0.
    TapLeaf(DARK);
    Wait(0.3);
    EXPECT_EQ(game->AcquiredLeaves(), 0);
    EXPECT_EQ(game->_guage->Value(), 0);
    EXPECT_EQ(Playing(), "3");

    for (int i = 0; i < 3; ++i) TapLeaf(GOOD);
    TapLeaf(DARK);
    Wait(0.5);
    // Three good leaves less one dark one make 2, and 2 of the stage's 8 put the gauge at 0.25.
    EXPECT_EQ(game->AcquiredLeaves(), 2);
    EXPECT_NEAR(game->_guage->Value(), 2.f / 8, 0.01f);
    EXPECT_EQ(CountTraced("sound", "leaves#great"), 1) << "praise at the first good leaf and every third after it";
    EXPECT_EQ(CountTraced("sound", "leaf#wrong"), 2);
    // Five leaves were tapped in all, 1 dark, 3 good and 1 dark, and each one taken is replaced.
    EXPECT_EQ(CountTraced("sound", "leaves#leaf"), 5) << "a new leaf grows on every twig that lost one";
}

TEST_F(LeavesTest, ALeafThatGrowsOrShrinksTakesNoTouch) {
    WaitForPlay();
    const Ref<MussaurusGame1_leaf> leaf = Ready().front();
    leaf->SetType(static_cast<int>(GOOD));
    // The twig is fetched before the first tap, so that the second can aim at the place whatever
    // hangs there by then.
    const Ref<SceneObject> spot = leaf->object->Parent();
    Tap(leaf->object);
    Tap(spot);  // shrinking away, or the new one growing in
    Wait(0.2);
    EXPECT_EQ(game->AcquiredLeaves(), 1);
}

TEST_F(LeavesTest, ItGrowsTwiceAndTheLastStageGrowsOnlyGoodLeaves) {
    WaitForPlay();
    FillStage(8);
    EXPECT_FALSE(game->IsPlaying()) << "locked while it grows";
    EXPECT_TRUE(WaitForTrace("mus/body 4 once", 2));
    ASSERT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 3));
    EXPECT_EQ(game->StageIndex(), 1);
    EXPECT_EQ(Playing(), "6");
    EXPECT_EQ(game->_guage->Value(), 0);
    EXPECT_EQ(game->_guageIconImg->sprite, game->_gameData->infoByStage[1].guageIconSpr);

    // Dark leaves are forced in during the second stage, so that the zero count in the third shows
    // a change and not just luck.
    for (int i = 0; i < 8; ++i) game->Leaves()[i]->SetType(static_cast<int>(DARK));
    FillStage(10);
    ASSERT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 3));
    EXPECT_EQ(game->StageIndex(), 2);
    EXPECT_EQ(CountOf(DARK), 0) << "the dark leaves came back good";
    // Half of the 12 leaves the last stage needs, so leaves regrow several times but the game does
    // not clear.
    for (int i = 0; i < 6; ++i) TapLeaf(GOOD);
    Wait(1);
    EXPECT_EQ(CountOf(DARK), 0);
    EXPECT_EQ(clears, 0);
}

TEST_F(LeavesTest, EatingGoesOnAfterAGrowthCutItShort) {
    WaitForPlay();
    FillStage(7);
    Wait(1.5);
    TapLeaf(GOOD);  // its eating is cut short by the growth
    Wait(0.3);
    ASSERT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 4));
    // Had the interrupted eating left the Mussaurus busy, this leaf would not start animation 7,
    // the second stage's eating.
    TapLeaf(GOOD);
    Wait(0.2);
    EXPECT_EQ(Playing(), "7");
    Wait(1.5);
    TapLeaf(DARK);
    Wait(0.2);
    EXPECT_EQ(Playing(), "8");
}

TEST_F(LeavesTest, TheFullGrownLaughsAndClearsOnceTwoSecondsLaterInEnglish) {
    for (const bool isKorean : {false, true}) {
        // The first pass uses the game from the constructor. The second sets the language before
        // it opens the scene again, so that the new game starts in Korean.
        if (isKorean) {
            Util::instance()->SetLanguage("Korean");
            // Without this the wait for a clear below would end at once on the count of the first
            // pass.
            clears = 0;
            Open();
            Enter();
        }
        WaitForPlay();
        FillStage(8);
        ASSERT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 4));
        FillStage(10);
        ASSERT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 4));
        for (int i = 0; i < 12; ++i) TapLeaf(GOOD);
        ASSERT_TRUE(WaitForTrace("leaves#narr_ending", 1));
        const double ended = Time::Now();
        // The clear is due 1 + 4.5 + 2 = 7.5 seconds after the ending narration in English and 5.5
        // in Korean, both inside this limit.
        EXPECT_TRUE(WaitUntil([this] { return clears > 0; }, 10));
        // the twinkle's delay and the laugh
        EXPECT_NEAR(Time::Now() - ended, 1 + 4.5 + (isKorean ? 0 : 2), 0.1) << isKorean;
        EXPECT_EQ(Playing(), "15");
        // Time for a second clear to show up, if there were one.
        Wait(1);
        EXPECT_EQ(clears, 1);
    }
}

TEST_F(LeavesTest, IdleGoodLeavesPulseWithAChimeUntilALeafIsTouched) {
    WaitForPlay();
    Wait(5.5);
    EXPECT_FALSE(game->IsHinting());
    Wait(1);
    ASSERT_TRUE(game->IsHinting());
    EXPECT_TRUE(game->hintHand->IsActive()) << "a hand taps a green leaf";
    Wait(3.1);
    EXPECT_EQ(CountTraced("sound", "leaves#hint"), 3) << "once every pulse, however many leaves pulse";
    TapLeaf(DARK);
    Wait(0.1);
    EXPECT_FALSE(game->IsHinting());
    EXPECT_FALSE(game->hintHand->IsActive());
    // The pulse works on the scale, so ending the hint has to put it back to 1. Busy leaves are
    // left out because they are still growing or shrinking.
    for (const auto& leaf : Ready()) EXPECT_EQ(leaf->object->LocalScale(), Vec2(1));

    Wait(1);  // the new leaf has grown in
    for (const auto& leaf : game->Leaves()) leaf->SetType(static_cast<int>(DARK));
    // The dark leaf's touch began the idle time anew, so the hint needs a full spell again. The 4
    // chimes are the 3 from before and a single new one.
    Wait(7);
    EXPECT_TRUE(game->IsHinting());
    Wait(3);
    EXPECT_EQ(CountTraced("sound", "leaves#hint"), 4) << "with nothing to pulse, the chime comes once";
}

}  // namespace
