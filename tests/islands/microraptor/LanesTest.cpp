/*
 * Drives the sky lanes game through its rules: lane changes, the idle voice, counting, sky speed,
 * the fever and the landing. The fixture stops the sky, and Bring moves an unused item onto the
 * Microraptor and steps one frame, so a test decides what is met and when. Insects add one,
 * magnets three, and bombs take one away; 36 ends the game. Meeting an item can set the sky going,
 * so Bring holds it again unless told otherwise.
 */
#include "engine/scene/Scenes.h"
#include "islands/microraptor/MicroraptorTest.h"
#include "shell/SceneController.h"

namespace {

using namespace Tovan::Dino::Microraptor;
using ItemType = EMicroraptorGame2_itemType;

/// The sky lanes in play. The sky is held still, and the tests bring the items of the first copy of the map to the
/// Microraptor one by one.
class LanesTest : public MicroraptorTest {
protected:
    LanesTest() : game(EnterLanes()) {
        game->onClear.Listen(game, [this] { ++clears; });
        // EnterLanes returns while the stage is still sliding in, so the sky is held once play has
        // begun.
        EXPECT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 5));
        HoldTheSky();
    }

    void HoldTheSky() { game->mapScroller->StopMap(); }

    /// Puts an unused item of that kind on the Microraptor, lets it be met, and holds the sky again unless asked not
    /// to.
    Ref<MicroraptorGame2_item> Bring(ItemType kind, bool isSkyHeld = true) {
        const Ref<MicroraptorGame2_item> item = Unused(kind);
        item->object->SetPosition(game->micro->collider->Bounds().Center());
        Step();
        if (isSkyHeld) HoldTheSky();
        return item;
    }
    // A new unused item is looked up in each round, so they are met one after another, a frame
    // apart. The largest demand in these tests is 37 insects, and one copy of the map has 42.
    void Bring(ItemType kind, int times) {
        for (int i = 0; i < times; ++i) Bring(kind);
    }
    /// Far below the Microraptor, where nothing has touched it yet.
    Ref<MicroraptorGame2_item> Unused(ItemType kind) const {
        for (const Ref<MicroraptorGame2_item>& item : game->Items()) {
            const bool isKind = kind == ItemType::FLY ? item->IsInsect() : item->GetItemType() == kind;
            // Items that are dying, already pulled away or no longer far below are passed over, so
            // one that was brought before isn't handed out again.
            if (isKind && !item->IsDie() && !item->MovedInForce() && item->object->Position().y < -100) return item;
        }
        ADD_FAILURE() << "no such item is left";
        return {};
    }

    void PressLane(float dx) { Tap(ToScreen(game->micro->object->Position() + Vec2(dx, 100))); }
    float SkySpeed() const { return game->mapScroller->Speed(); }

    Ref<MicroraptorGame2> game;
    int clears = 0;
};

TEST_F(LanesTest, ATapBesideItOrAButtonMovesItOneLaneAndATapTooNearDoesNothing) {
    PressLane(50);
    Wait(0.3);
    EXPECT_EQ(game->micro->Lane(), 0);

    PressLane(200);
    EXPECT_FALSE(game->micro->CanMove());
    PressLane(200);  // while it moves
    Wait(0.3);
    EXPECT_EQ(game->micro->Lane(), 1);
    EXPECT_NEAR(game->micro->object->Position().x, 400, 0.5);
    EXPECT_GT(game->micro->object->LocalScale().x, 0) << "it faces the way it went";

    Tap(game->moveLeftBtn->object);
    Wait(0.3);
    EXPECT_EQ(game->micro->Lane(), 0);
    EXPECT_LT(game->micro->object->LocalScale().x, 0);
    Tap(game->moveLeftBtn->object);  // at the edge it stays
    Wait(0.3);
    EXPECT_EQ(game->micro->Lane(), 0);
}

TEST_F(LanesTest, SixIdleSecondsAfterTheNarrationBringTheVoiceUntilItMovesAgain) {
    ASSERT_TRUE(WaitForTrace("narr_intro_2", 5));
    Wait(5.8);
    EXPECT_EQ(CountTraced("sound", "lanes#noTouch"), 0);
    Wait(0.3);
    EXPECT_EQ(CountTraced("sound", "lanes#noTouch"), 1);
    // The first voice came 6 s after the narration, so the second falls at 14 s, and the count is
    // read at 14.1 s.
    Wait(8);
    EXPECT_EQ(CountTraced("sound", "lanes#noTouch"), 2) << "again every eight seconds";

    // Moving starts the six-second wait anew; without it the next voice would come eight seconds
    // after the last.
    PressLane(200);
    Wait(5.8);
    EXPECT_EQ(CountTraced("sound", "lanes#noTouch"), 2);
    Wait(0.3);
    EXPECT_EQ(CountTraced("sound", "lanes#noTouch"), 3);
}

TEST_F(LanesTest, InsectsCountOneBombsTakeOneAwayAndStopTheSkyForASecond) {
    const auto gauge = [this] { return game->guageUI->Value(); };
    Bring(ItemType::BOMB);  // at 0 nothing is taken
    EXPECT_EQ(game->Count(), 0);
    EXPECT_FALSE(game->micro->CanMove()) << "stunned";
    EXPECT_FALSE(game->mapScroller->IsMoving());
    Wait(1.1);
    EXPECT_EQ(SkySpeed(), 250);
    Wait(0.2);
    EXPECT_TRUE(game->micro->CanMove()) << "once its daze has played";

    for (int i = 0; i < 2; ++i) {
        Bring(ItemType::FLY);
        Wait(0.4);  // each rise of the gauge ends before the next
    }
    EXPECT_EQ(game->Count(), 2);
    EXPECT_NEAR(gauge(), 2.f / 36, 1e-4);
    EXPECT_EQ(CountTraced("sound", "lanes#eatten"), 2);
    Bring(ItemType::BOMB);
    Wait(0.4);
    EXPECT_EQ(game->Count(), 1);
    EXPECT_NEAR(gauge(), 1.f / 36, 1e-4);
}

TEST_F(LanesTest, TheSkySpeedsUpWhenAnInsectBringsTheCountToTwelveOrTwentyFour) {
    Bring(ItemType::FLY, 12);
    Bring(ItemType::BOMB);  // which lets the sky run at its speed after a second
    Wait(1.1);
    // The bomb brought the count down to 11, yet the sky keeps the speed that 12 gave it. The next
    // insect makes it 12 again and so plays the sound a second time.
    EXPECT_EQ(SkySpeed(), 320);
    Bring(ItemType::FLY);  // back to twelve
    EXPECT_EQ(CountTraced("sound", "lanes#speedUp"), 2);
    Bring(ItemType::FLY, 12);
    Wait(1.1);
    EXPECT_EQ(game->Count(), 24);
    EXPECT_EQ(CountTraced("sound", "lanes#speedUp"), 3);
    Bring(ItemType::BOMB);
    Wait(1.1);
    EXPECT_EQ(SkySpeed(), 400);
}

TEST_F(LanesTest, AMagnetCountsThreeAndStartsAFeverThatPullsInsectsAndKicksBombs) {
    // The sky is left running here so that the speed the fever gives it can be read.
    Bring(ItemType::MAGNET, false);
    EXPECT_EQ(game->Count(), 3);
    EXPECT_TRUE(game->IsFever());
    EXPECT_EQ(SkySpeed(), 1000);
    EXPECT_TRUE(game->feverCollider->IsEnabled());

    // an insect in the pull zone flies in and counts for nothing
    const Ref<MicroraptorGame2_item> pulled = Unused(ItemType::FLY);
    // Placed 200 below, the insect is reached by the fever's pull rather than met directly.
    pulled->object->SetPosition(game->micro->collider->Bounds().Center() - Vec2(0, 200));
    Step(2);
    EXPECT_TRUE(pulled->MovedInForce());
    Wait(0.5);
    // The Ref itself tests false once its item has been destroyed.
    EXPECT_FALSE(pulled) << "it has gone";
    EXPECT_EQ(game->Count(), 3);
    HoldTheSky();

    // kicked bombs fly off left, then right
    std::vector<float> kicks;
    for (int i = 0; i < 2; ++i) {
        const Ref<MicroraptorGame2_item> bomb = Bring(ItemType::BOMB);
        const float x = bomb->object->Position().x;
        Wait(1.1);
        kicks.push_back(bomb->object->Position().x - x);
    }
    EXPECT_THAT(kicks, ElementsAre(testing::Lt(-700), testing::Gt(700)));
    EXPECT_EQ(game->Count(), 3);
    EXPECT_EQ(CountTraced("sound", "lanes#flyout"), 2);

    Bring(ItemType::MAGNET);  // a second magnet only fades
    EXPECT_EQ(game->Count(), 3);
    ASSERT_TRUE(WaitUntil([this] { return !game->IsFever(); }, 5));
    Step();
    EXPECT_FALSE(game->IsFever());
    EXPECT_FALSE(game->micro->IsFever());
    EXPECT_EQ(SkySpeed(), 250);
}

TEST_F(LanesTest, AMagnetFromThirtyThreeOnEndsTheGameWithoutAFever) {
    Bring(ItemType::FLY, 33);
    // 33 + 3 reaches the goal of 36 at once, and the ending takes precedence over the fever.
    Bring(ItemType::MAGNET);
    EXPECT_EQ(game->Count(), 36);
    EXPECT_FALSE(game->IsFever());
    EXPECT_FALSE(game->IsPlaying());
}

TEST_F(LanesTest, TwoInsectsMetTogetherAtTheGoalEndItOnce) {
    Bring(ItemType::FLY, 35);
    // Both are placed before a frame runs, so they are met in the same one. The first has left the
    // region that Unused searches, so the second call finds another insect. The count still stops
    // at 36, not 37.
    for (int i = 0; i < 2; ++i) Unused(ItemType::FLY)->object->SetPosition(game->micro->collider->Bounds().Center());
    const double end = Time::Now();
    EXPECT_NEAR(SecondsUntil("micro#land", end), 0.5, 0.05);
    EXPECT_EQ(game->Count(), 36);
    EXPECT_NEAR(SecondsUntil("clear MicroraptorGame2", end), 6.5, 0.05);
    Wait(0.5);
    EXPECT_EQ(CountTraced("sound", "micro#land"), 1);
    EXPECT_EQ(clears, 1);
}

TEST_F(LanesTest, ItLandsBesidePelkoAsTheMeadowRisesAndTheSkyFades) {
    Bring(ItemType::FLY, 35);
    Bring(ItemType::BOMB);  // the sky starts again a second later, unless the game is over by then
    // 35 - 1 + 2 = 36, so the goal is reached while the bomb's restart of the sky is still
    // pending.
    Bring(ItemType::FLY, 2);
    const double end = Time::Now();
    const Vec2 landing = Find("landing")->LocalPosition();
    const float flight = glm::distance(game->micro->object->LocalPosition(), landing) / 200;
    // Half a second passes, then a flight at 200 units a second, then one second more: a way of
    // 600 would give 0.5 + 3 + 1 = 4.5 s.
    EXPECT_NEAR(SecondsUntil("lanes/micro#ending", end), 0.5 + flight + 1, 0.05);
    EXPECT_EQ(game->micro->object->LocalPosition(), landing);
    EXPECT_EQ(game->backgroundObj->LocalPosition().y, 720);
    EXPECT_FALSE(game->moveLeftBtn->object->IsActive());
    EXPECT_FALSE(game->guageUI->object->IsActive());
    EXPECT_FALSE(game->mapScroller->IsMoving());
    EXPECT_EQ(CountTraced("anim", "pelko 2 loop"), 1);
}

TEST_F(LanesTest, KillingEveryTweenAtItsEndLeavesAReturnHomeOnItsWay) {
    Bring(ItemType::FLY, 36);
    // The clear comes 6.5 s after the goal, so the way home starts shortly before it is due.
    Wait(5.9);
    PressBack();
    Tap(Find("yes"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == SceneController::MAIN_SCENE; }, 3));
}

}  // namespace
