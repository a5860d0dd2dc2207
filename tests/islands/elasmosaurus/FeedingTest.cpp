/*
 * Drives the feeding stage with simulated taps and frame steps and reads the results from its
 * count, gauge, animations and sound traces. The fixture enters the stage, waits for play, pauses
 * the spawn timer and puts the pooled items away, so that what a test taps is what it brought out
 * itself. Bring supplies an item of a wanted kind, and Feed adds the tap and a wait for the neck's
 * way there and back. The test of the entry uses the plain island fixture, because this one has
 * already waited the entry away.
 */
#include "engine/tween/Tweens.h"
#include "islands/elasmosaurus/ElasmosaurusTest.h"

namespace {

using Kind = EElasmosaurusGame1_itemType;

/// The feeding game in play, with the spawning held: the tests show the items that they need where they want them.
class FeedingTest : public ElasmosaurusTest {
protected:
    // The base constructor has opened the scene and found the manager before EnterFeeding runs
    // here. The checks are EXPECT, since gtest's ASSERT macros return from the function and cannot
    // stand in a constructor.
    FeedingTest() : game(EnterFeeding()) {
        game->onClear.Listen(game, [this] { ++clears; });
        EXPECT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 5));
        game->Timer()->Pause();
        // Items may have come out before the pause; hiding them makes the whole pool free for
        // Bring.
        for (const Ref<SceneObject>& copy : game->Items()) copy->GetComponent<ElasmosaurusGame1_item>()->Hide();
    }

    /// A free item of that kind, held still at `at`.
    Ref<ElasmosaurusGame1_item> Bring(Kind kind, Vec2 at) {
        for (const Ref<SceneObject>& copy : game->Items()) {
            const Ref<ElasmosaurusGame1_item> item = copy->GetComponent<ElasmosaurusGame1_item>();
            if (item->IsUse()) continue;
            // The kind cannot be asked for, so the item is hidden and shown again until it comes
            // out right. It is free at the start, so there is at least one draw, and the limit of
            // 100 keeps the loop from running on for ever.
            for (int draw = 0; draw < 100 && (!item->IsUse() || item->ItemType() != kind); ++draw) {
                item->Hide();
                item->Show();
            }
            // The tweens go before the item is placed, or one still running could carry it away
            // from `at`.
            Tweens::Kill(item);
            copy->SetPosition(at);
            return item;
        }
        // Reached when no copy in the pool is free, as after many calls without a Hide between
        // them.
        ADD_FAILURE() << "the pool is used up";
        return {};
    }
    /// Taps one there and waits until the neck is home again.
    void Feed(Kind kind, Vec2 at = {820, 380}) {
        Tap(ToScreen(Bring(kind, at)->object->Position()));
        Wait(1.6);
    }
    Vec2 Mouth() const { return game->elasmo->skelAni->FindBone("ik_neck").WorldPosition(); }
    float Gauge() const { return game->_guage->Value(); }
    bool IsHinting() { return game->elasmo->Angry(); }

    Ref<ElasmosaurusGame1> game;
    int clears = 0;
};

using FeedingStartTest = ElasmosaurusTest;

// The gauge goes from hidden to shown and the height from below 0 to about 230, with the
// narration's trace as the sign that the entry is over.
TEST_F(FeedingStartTest, TheElasmosaurusSwimsInAndThenTheGaugeAndTheNarrationCome) {
    const Ref<ElasmosaurusGame1> entering = EnterFeeding();
    EXPECT_FALSE(entering->_guage->object->IsActive());
    EXPECT_LT(entering->elasmo->object->LocalPosition().y, 0) << "it rises from the deep";
    ASSERT_TRUE(WaitForTrace("feeding#narr", 4));
    EXPECT_TRUE(entering->IsPlaying());
    EXPECT_TRUE(entering->_guage->object->IsActive());
    EXPECT_NEAR(entering->elasmo->object->LocalPosition().y, 230, 0.5);
    EXPECT_GT(CountTraced("sound", "feeding#sea"), 0);
}

TEST_F(FeedingTest, TheMouthRestsOnItsSpotAndReachesTheTappedFish) {
    EXPECT_LT(glm::distance(Mouth(), game->elasmo->neckSpot->Position()), 2);
    const Vec2 far{1150, 200};
    Tap(ToScreen(Bring(Kind::Positive, far)->object->Position()));
    // The neck goes out and comes back within the wait, so its place at the end proves nothing.
    // The smallest distance over all the frames of one second is kept instead, starting from a
    // value that the first frame is sure to beat.
    float nearest = 1e9f;
    for (int frame = 0; frame < FramesIn(1); ++frame) {
        Step();
        nearest = std::min(nearest, glm::distance(Mouth(), far));
    }
    EXPECT_LT(nearest, 8) << "the neck reaches all the way";
    Wait(1.5);
    EXPECT_LT(glm::distance(game->elasmo->neckSpot->LocalPosition(), ElasmosaurusGame1_Elasmo::NECK_DEFAULT_POS), 0.5);
}

TEST_F(FeedingTest, AFishFillsAStepAndAPricklyThingStingsAndTakesOneBack) {
    Feed(Kind::Negative);
    EXPECT_EQ(game->Count(), 0) << "never below nothing";
    EXPECT_EQ(Gauge(), 0);
    // Taps are ignored while the sting lasts, so a further second passes before the first fish.
    Wait(1);

    Feed(Kind::Positive);
    Feed(Kind::Positive);
    EXPECT_EQ(game->Count(), 2);
    // One fish is worth 1 / maxNumOfFish of the gauge, so two stand at twice that.
    EXPECT_NEAR(Gauge(), 2 / game->_gameData->maxNumOfFish, 1e-4);
    EXPECT_EQ(CountTraced("sound", "elasmo#fish"), 2);

    const Ref<ElasmosaurusGame1_item> urchin = Bring(Kind::Negative, {700, 300});
    const Ref<ElasmosaurusGame1_item> fish = Bring(Kind::Positive, {1000, 450});
    // The sting starts with the tap, but the count is read a second later, when it has gone from 2
    // to 1. The fish tapped in between must stay whole, so that the same one can be eaten once the
    // sting is over.
    Tap(ToScreen(urchin->object->Position()));
    EXPECT_TRUE(game->elasmo->IsDefeat()) << "stung at the touch";
    Tap(ToScreen(fish->object->Position()));
    EXPECT_FALSE(fish->Eatten()) << "ignored while stung";
    Wait(1);
    EXPECT_EQ(game->Count(), 1);
    EXPECT_NEAR(Gauge(), 1 / game->_gameData->maxNumOfFish, 1e-4);
    ASSERT_TRUE(WaitUntil([this] { return !game->elasmo->IsDefeat(); }, 3));
    Tap(ToScreen(fish->object->Position()));
    EXPECT_TRUE(fish->Eatten());
}

TEST_F(FeedingTest, ARestBringsTheHintAndOnlyAPressOnAnItemRightOfTheLineEndsIt) {
    // The watch is eight seconds long: nothing at 7.5 s, the hint by 8.1 s and its second call by
    // 16.1 s.
    Wait(7.5);
    EXPECT_FALSE(IsHinting());
    Wait(0.6);
    EXPECT_TRUE(IsHinting());
    EXPECT_EQ(CountTraced("sound", "feeding#noTouch"), 1);
    Wait(8);
    EXPECT_EQ(CountTraced("sound", "feeding#noTouch"), 2) << "again every eight seconds";

    Tap(ToScreen({640, 620}));  // the sea
    // Twenty units left of MIN_TAP_X the press neither ends the hint nor feeds; sixty units right
    // of it, it does end the hint.
    Tap(ToScreen(Bring(Kind::Positive, {ElasmosaurusGame1::MIN_TAP_X - 20, 420})->object->Position()));
    EXPECT_TRUE(IsHinting());
    EXPECT_EQ(game->Count(), 0);

    Tap(ToScreen(Bring(Kind::Positive, {ElasmosaurusGame1::MIN_TAP_X + 60, 420})->object->Position()));
    EXPECT_FALSE(IsHinting());
    Wait(7.5);
    EXPECT_EQ(CountTraced("sound", "feeding#noTouch"), 2);
}

TEST_F(FeedingTest, TheFishComeFasterFromTheFifteenthOn) {
    const float before = game->Timer()->IntervalTime();
    // Stops one fish short of SPEED_UP_COUNT, so that the next Feed is the very one that changes
    // the interval.
    for (int i = 0; i < ElasmosaurusGame1::SPEED_UP_COUNT - 1; ++i) Feed(Kind::Positive);
    EXPECT_EQ(game->Timer()->IntervalTime(), before);
    Feed(Kind::Positive);
    EXPECT_EQ(game->Timer()->IntervalTime(), ElasmosaurusGame1::SPEED_UP_INTERVAL);
    EXPECT_EQ(game->Timer()->IntervalDeviation(), ElasmosaurusGame1::SPEED_UP_DEVIATION);
}

TEST_F(FeedingTest, AFullGaugeEndsTheGameOnceWhateverIsStillOnItsWay) {
    for (int i = 0; i + 1 < game->_gameData->maxNumOfFish; ++i) Feed(Kind::Positive);
    // The last fish, and after it a prickly thing and a fish whose steps would drop the full gauge and fill it again.
    const Ref<ElasmosaurusGame1_item> last = Bring(Kind::Positive, {700, 300});
    const Ref<ElasmosaurusGame1_item> urchin = Bring(Kind::Negative, {900, 450});
    const Ref<ElasmosaurusGame1_item> fish = Bring(Kind::Positive, {1100, 250});
    Tap(ToScreen(last->object->Position()));
    Step(2);
    // The fish has to be tapped before the urchin, since the urchin stings at the touch and a
    // later tap on the fish would be ignored.
    Tap(ToScreen(fish->object->Position()));
    Tap(ToScreen(urchin->object->Position()));
    ASSERT_TRUE(WaitUntil([this] { return game->IsEnding(); }, 2));
    EXPECT_FALSE(game->IsPlaying());
    ASSERT_TRUE(WaitUntil([this] { return clears > 0; }, 10));
    EXPECT_EQ(Gauge(), 1);
    EXPECT_EQ(CountTraced("sound", "elasmosaurus/voice#call1"), 1);
    EXPECT_EQ(game->elasmo->skelAni->AnimationName(), "5");
    Wait(0.9);  // sliding out
    EXPECT_EQ(clears, 1);
}

TEST_F(FeedingTest, AnItemThatGoesBackToThePoolComesOutAgainWhole) {
    const Ref<ElasmosaurusGame1_item> item = Bring(Kind::Positive, {800, 400});
    Tap(ToScreen(item->object->Position()));
    Wait(0.1);  // shrinking and fading
    // Taken back in the middle of being eaten. The wait after Show gives a leftover shrinking or
    // fading time to spoil the scale or alpha, which must both be 1 at the end.
    item->Hide();
    item->Show();
    Wait(1.5);
    EXPECT_EQ(item->object->LocalScale(), Vec2(1));
    EXPECT_FALSE(item->Eatten());
    for (const Ref<Drawable>& part : item->object->GetComponentsInChildren<Drawable>()) EXPECT_EQ(part->Alpha(), 1);
}

}  // namespace
