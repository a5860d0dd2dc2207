/*
 * Plays the wave stage, where tapped stones fill the gauge, bombs lower it and untapped items sink
 * among the waves. The fixture pauses the spawn timer and empties the screen but does not wait for
 * play, because items can be tapped before it begins and two tests depend on that early time. The
 * rest call Play first. Bring places an item at a height and a wave order, and Send taps one and
 * waits out its effect before the next.
 */
#include "engine/tween/Tweens.h"
#include "islands/elasmosaurus/ElasmosaurusTest.h"

namespace {

using Kind = EElasmosaurusGame2_itemType;

/// The wave game, with the spawning held: the tests show the items that they need where they want them.
class WavesTest : public ElasmosaurusTest {
protected:
    WavesTest() : game(EnterWaves()) {
        game->onClear.Listen(game, [this] { ++clears; });
        // Spawning stops first and the items are hidden after it, so that none comes out in
        // between and the whole pool is free for Bring.
        game->Timer()->Pause();
        for (const Ref<SceneObject>& copy : game->Items()) copy->GetComponent<ElasmosaurusGame2_Item>()->Hide();
    }

    void Play() {
        // EXPECT lets the test go on after a timeout, so the checks that follow still report what
        // they find.
        EXPECT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 5));
    }

    /// A free item of that kind, held still at `at` among the waves of `order`.
    Ref<ElasmosaurusGame2_Item> Bring(Kind kind, Vec2 at = {800, 500}, int order = 4) {
        for (const Ref<SceneObject>& copy : game->Items()) {
            const Ref<ElasmosaurusGame2_Item> item = copy->GetComponent<ElasmosaurusGame2_Item>();
            if (item->IsUse()) continue;
            // Showing an item draws its kind, so it is shown again until the wanted one comes up,
            // 100 times at the most.
            for (int draw = 0; draw < 100 && (!item->IsUse() || item->ItemType() != kind); ++draw) {
                item->Hide();
                item->Show();
            }
            // The item's tweens are ended before it is placed, so that none moves it on. The order
            // is set last, after the draws, and is the one that the item keeps.
            Tweens::Kill(item);
            copy->SetPosition(at);
            item->SetLayerOrder(order);
            return item;
        }
        ADD_FAILURE() << "the pool is used up";
        return {};
    }
    void TapOn(Ref<ElasmosaurusGame2_Item> item) { Tap(ToScreen(item->object->Position())); }
    /// Taps one and waits until it has been swallowed, or has gone off and the elasmosaurus has got over it.
    void Send(Kind kind, Vec2 at = {800, 500}) {
        TapOn(Bring(kind, at));
        // A bomb needs twice as long as a stone: its fuse has to burn down and the hurt has to
        // pass, and until then taps are ignored.
        Wait(kind == Kind::Negative ? 1.6 : 0.8);
    }
    float Gauge() const { return game->_guage->Value(); }

    Ref<ElasmosaurusGame2> game;
    int clears = 0;
};

TEST_F(WavesTest, ItemsCanBeTappedBeforePlayButSinkOnlyFromThenOn) {
    EXPECT_FALSE(game->_guage->object->IsActive());
    // The gauge is still hidden here, so the count is all that can show the stone. Once the gauge
    // appears it must stand at 1 / maxNumOfStone and not at 0.
    Send(Kind::Positive);
    EXPECT_EQ(game->Count(), 1) << "it counts";
    const Ref<ElasmosaurusGame2_Item> inTheWaves = Bring(Kind::Positive, {700, 190}, 2);
    Step(3);
    EXPECT_FALSE(inTheWaves->IsDie());

    ASSERT_TRUE(WaitForTrace("waves#narr", 3));
    EXPECT_TRUE(game->_guage->object->IsActive());
    EXPECT_NEAR(Gauge(), 1 / game->_gameData->maxNumOfStone, 1e-4) << "and shows when the gauge does";
    // One frame of play is enough for the waiting item to sink, though it lay untouched at the
    // same height before.
    Step();
    EXPECT_TRUE(inTheWaves->IsDie());
}

TEST_F(WavesTest, AnItemSinksOnlyInItsOwnBandWithASplashAndCannotBeTappedThen) {
    Play();
    // Both items hang at height 300, so the wave order alone decides: at order 0 the item is in
    // its band and sinks, at order 4 it is not.
    const Ref<ElasmosaurusGame2_Item> far = Bring(Kind::Positive, {500, 300}, 0);
    const Ref<ElasmosaurusGame2_Item> near = Bring(Kind::Negative, {900, 300}, 4);
    Step(2);
    EXPECT_TRUE(far->IsDie());
    EXPECT_FALSE(near->IsDie()) << "it falls on, in front of these waves";
    Wait(0.3);
    EXPECT_EQ(CountTraced("sound", "waves#drop"), 1);

    // The sunken item is a stone, so a tap that still reached it would raise the count above 0.
    TapOn(far);
    Wait(1);
    EXPECT_EQ(game->Count(), 0);
    EXPECT_FALSE(game->elasmo->IsDefeat());
}

TEST_F(WavesTest, AStoneFillsAStepAndABombTakesOneBackAndHurtsForAWhile) {
    Play();
    Send(Kind::Negative);
    EXPECT_EQ(game->Count(), 0) << "never below nothing";
    Send(Kind::Positive);
    Send(Kind::Positive);
    EXPECT_EQ(game->Count(), 2);
    EXPECT_NEAR(Gauge(), 2 / game->_gameData->maxNumOfStone, 1e-4);

    const Ref<ElasmosaurusGame2_Item> bomb = Bring(Kind::Negative, {700, 500});
    const Ref<ElasmosaurusGame2_Item> stone = Bring(Kind::Positive, {1000, 480});
    TapOn(bomb);
    EXPECT_TRUE(game->elasmo->IsDefeat());
    // Reckoned from the tap on the bomb, the count is still 2 at 0.3 s and down to 1 at 0.6 s, and
    // the hurt is over by 1.8 s. The hurt state itself begins with the tap.
    Wait(0.3);
    EXPECT_EQ(game->Count(), 2) << "the hurt comes after the fuse";
    Wait(0.3);
    EXPECT_EQ(game->Count(), 1);
    EXPECT_EQ(game->elasmo->skelAni->AnimationName(), "4");
    TapOn(stone);
    EXPECT_FALSE(stone->Eatten()) << "ignored while hurt";
    Wait(1.2);
    EXPECT_FALSE(game->elasmo->IsDefeat());
    TapOn(stone);
    EXPECT_TRUE(stone->Eatten());
}

TEST_F(WavesTest, StonesInQuickSuccessionAllCountButShareOneGulp) {
    Play();
    const Ref<ElasmosaurusGame2_Item> first = Bring(Kind::Positive, {700, 500});
    const Ref<ElasmosaurusGame2_Item> second = Bring(Kind::Positive, {760, 520});
    TapOn(first);
    // Tapped while the first stone is still on its way. Both must count, but the sound of
    // swallowing comes once.
    TapOn(second);
    Wait(1);
    EXPECT_EQ(game->Count(), 2);
    EXPECT_EQ(CountTraced("sound", "waves/elasmo#stone"), 1);
}

TEST_F(WavesTest, TheStonesComeFasterAtTheEighthAndTheEighteenth) {
    Play();
    for (int i = 0; i < ElasmosaurusGame2::SPEED_UP_1_COUNT; ++i) Send(Kind::Positive);
    EXPECT_EQ(game->Timer()->IntervalTime(), ElasmosaurusGame2::SPEED_UP_1_INTERVAL);
    // The bomb takes the count one below the threshold and the stone brings it back, so
    // SPEED_UP_1_COUNT is reached a second time. The interval must not shrink further.
    Send(Kind::Negative);
    Send(Kind::Positive);
    EXPECT_EQ(game->Timer()->IntervalTime(), ElasmosaurusGame2::SPEED_UP_1_INTERVAL) << "the same again";
    while (game->Count() < ElasmosaurusGame2::SPEED_UP_2_COUNT) Send(Kind::Positive);
    EXPECT_EQ(game->Timer()->IntervalTime(), ElasmosaurusGame2::SPEED_UP_2_INTERVAL);
    EXPECT_EQ(game->Timer()->IntervalDeviation(), ElasmosaurusGame2::SPEED_UP_2_DEVIATION);
}

TEST_F(WavesTest, ARestBringsTheHintUntilAnItemIsPressed) {
    // The watch begins 8 s after the start and waits as long again.
    Wait(15.8);
    EXPECT_FALSE(game->elasmo->Angry());
    Wait(0.4);
    EXPECT_TRUE(game->elasmo->Angry());
    EXPECT_EQ(CountTraced("sound", "waves#noTouch"), 1);
    Tap(ToScreen({640, 620}));  // the ledge is no item
    EXPECT_TRUE(game->elasmo->Angry());
    TapOn(Bring(Kind::Positive));
    EXPECT_FALSE(game->elasmo->Angry());
    Wait(7.8);
    EXPECT_EQ(CountTraced("sound", "waves#noTouch"), 1);
}

TEST_F(WavesTest, AFullGaugeEndsTheGameOnceThoughLateStepsWouldEmptyAndFillItAgain) {
    Play();
    // Leaves the gauge one stone short of full.
    for (int i = 0; i + 1 < game->_gameData->maxNumOfStone; ++i) Send(Kind::Positive);
    // A far stone, the winning near stone and a bomb: the bomb's step comes after the full gauge, the far stone's after
    // the bomb's.
    const Ref<ElasmosaurusGame2_Item> farStone = Bring(Kind::Positive, {1200, 560});
    const Ref<ElasmosaurusGame2_Item> nearStone = Bring(Kind::Positive, {420, 380});
    const Ref<ElasmosaurusGame2_Item> bomb = Bring(Kind::Negative, {800, 450});
    TapOn(farStone);
    TapOn(nearStone);
    // The bomb is tapped last because the hurt starts with its tap and would make the stones deaf
    // to theirs. All three are under way before the gauge is full.
    TapOn(bomb);
    // Starts at the full value, so a dip in any frame of the ending is kept. Frames in which the
    // gauge is hidden are left out.
    float lowest = 1;
    for (int frame = 0; frame < FramesIn(10) && clears == 0; ++frame) {
        Step();
        if (game->IsEnding() && game->_guage->object->IsActive()) lowest = std::min(lowest, Gauge());
    }
    EXPECT_EQ(lowest, 1) << "the full gauge stays full";
    EXPECT_EQ(CountTraced("sound", "waves#ending"), 1);
    EXPECT_EQ(game->cliffSkelAni->AnimationName(), "") << "the ledge has stopped";
    Wait(0.9);  // sliding out
    EXPECT_EQ(clears, 1);
}

}  // namespace
