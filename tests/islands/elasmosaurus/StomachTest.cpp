/*
 * Plays the stomach stage with one finger or two: fish are tapped, or Bumo is dragged over them,
 * until they crumble. The fixture returns as soon as the stage is entered, before play has begun,
 * so tests of the opening and of the hint reckon their times from there. The others call AllIn
 * first, then take a fish with Whole and follow its state, the count and Bumo's position.
 */
#include "islands/elasmosaurus/ElasmosaurusTest.h"

namespace {

using State = EElasmosaurusGame3_fishState;

/// The stomach game, entered by its scene.
class StomachTest : public ElasmosaurusTest {
protected:
    StomachTest() : game(EnterStomach()) {
        game->onClear.Listen(game, [this] { ++clears; });
    }

    /// Until every fish has come in and lies still in the tummy.
    void AllIn() {
        // The wait ends on the exact number of fish, and two more seconds let the last one settle.
        // A failed ASSERT_TRUE leaves this helper alone and not the test that called it.
        ASSERT_TRUE(WaitUntil([this] { return std::ssize(game->Fish()) == game->_gameData->maxNumOfFish; }, 60));
        Wait(2);
    }
    // Gives the first fish in the list that has not crumbled, so repeated calls return the same
    // one until its third hit. An empty Ref means that none is left.
    Ref<ElasmosaurusGame3_fish> Whole() const {
        for (const Ref<ElasmosaurusGame3_fish>& fish : game->Fish()) {
            if (!fish->IsDie()) return fish;
        }
        return {};
    }
    void TapOn(Ref<ElasmosaurusGame3_fish> fish) { Tap(ToScreen(fish->object->Position())); }
    Vec2 BumoAt() const { return game->bumo->object->Position(); }

    Ref<ElasmosaurusGame3> game;
    int clears = 0;
};

TEST_F(StomachTest, TheFishComeInOnceThePlayStartsAndNoMoreThanTheirNumber) {
    Wait(1.1);  // slid in
    const Vec2 before = BumoAt();
    Tap(ToScreen({900, 400}));  // the tummy, before the play starts
    Wait(0.5);
    // Exact equality is meant: a tap before play must not move Bumo at all.
    EXPECT_EQ(BumoAt(), before);
    EXPECT_TRUE(game->Fish().empty());
    ASSERT_TRUE(WaitForTrace("stomach#narr", 3));
    AllIn();
    // Ten more seconds would show a fish too many, in the list or in the sound count.
    Wait(10);
    EXPECT_EQ(std::ssize(game->Fish()), game->_gameData->maxNumOfFish);
    EXPECT_EQ(CountTraced("sound", "stomach#fishin"), game->_gameData->maxNumOfFish);
}

TEST_F(StomachTest, BumoCanBeDraggedFromTheStartButRumblesOnlyInPlay) {
    Wait(1.1);  // slid in
    finger.Down(ToScreen(MiddleOf(game->bumo->object)));
    finger.MoveTo(ToScreen({700, 300}), 1);
    EXPECT_GT(BumoAt().x, 500) << "the joint pulls him after the finger";
    EXPECT_TRUE(game->bumo->IsDragged());
    EXPECT_EQ(CountTraced("sound", "stomach#stone"), 0);
    finger.Up();
    ASSERT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 3));
    // His middle is looked up afresh, because he has been let go and may have moved since the
    // first drag. This drag runs left to x 400, which turns his x scale negative.
    finger.Down(ToScreen(MiddleOf(game->bumo->object)));
    finger.MoveTo(ToScreen({400, 300}), 1);
    EXPECT_GE(CountTraced("sound", "stomach#stone"), 1);
    EXPECT_LT(game->bumo->object->LocalScale().x, 0) << "he faces the way he goes";
    finger.Up();
}

TEST_F(StomachTest, ATappedFishCracksAtEveryTapAndCrumblesAtTheThirdAndItsCrumbsLeave) {
    AllIn();
    const Ref<ElasmosaurusGame3_fish> fish = Whole();
    TapOn(fish);
    EXPECT_EQ(fish->State(), State::Step1);
    EXPECT_TRUE(fish->CoolTime());
    // The cool time does not hold off taps, so three in a row take the fish through Step1, Step2
    // and Step3. It holds off the rolled stone, as a later test shows.
    TapOn(fish);  // while it cools
    EXPECT_EQ(fish->State(), State::Step2);
    EXPECT_LT(glm::distance(BumoAt(), fish->object->Position()), 100) << "Bumo comes to strike";
    TapOn(fish);
    EXPECT_EQ(fish->State(), State::Step3);
    EXPECT_TRUE(fish->IsDie());
    EXPECT_EQ(game->Count(), 1);
    TapOn(fish);
    EXPECT_EQ(game->Count(), 1) << "crumbs are not touched";

    const Vec2 exit = game->_exitTr2->Position();
    Wait(game->_gameData->fishDiedAndClearTerm + 0.1);
    EXPECT_EQ(CountTraced("sound", "stomach#fishout"), 1);
    Wait(6);
    for (const Ref<SceneObject>& piece : fish->fishParts) EXPECT_LT(glm::distance(piece->Position(), exit), 1);
}

TEST_F(StomachTest, TheRolledStoneHitsOneFishAtATimeAndEachAtMostOncePerCoolTime) {
    AllIn();
    const Ref<ElasmosaurusGame3_fish> fish = Whole();
    fish->Body()->simulated = false;  // held still under the stone
    // Puts the middle of the collider on the fish, not Bumo's own origin. If the collider's centre
    // lies 30 to the right of him, he is placed 30 to the left of the fish.
    game->bumo->object->SetPosition(fish->object->Position() -
                                    (game->bumo->bumoColCollider->Bounds().Center() - BumoAt()));
    finger.Down(ToScreen(MiddleOf(game->bumo->object)));
    // Moving one pixel to and fro keeps the stone rolling on the spot. About 0.7 s of it gives a
    // single hit, and the second has come 0.2 s later.
    for (int frame = 0; frame < FramesIn(0.7); ++frame) {
        finger.MoveTo(finger.Position() + Vec2(frame % 2 ? 1.f : -1.f, 0));
    }
    EXPECT_EQ(fish->State(), State::Step1);
    Wait(0.2);
    EXPECT_EQ(fish->State(), State::Step2) << "after its cool time";
    finger.Up();
}

TEST_F(StomachTest, AFishTapWhileBumoIsDraggedHitsItButLeavesBumoWithTheFinger) {
    AllIn();
    const Ref<ElasmosaurusGame3_fish> fish = Whole();
    // A second finger is needed, since the first stays down on Bumo. Without the drag this tap
    // would bring him to within 100 of the fish; here he stays more than 150 away.
    Finger other(*this, 1);
    finger.Down(ToScreen(MiddleOf(game->bumo->object)));
    finger.MoveTo(ToScreen({300, 500}), 0.5);
    other.Tap(ToScreen(fish->object->Position()));
    EXPECT_EQ(fish->State(), State::Step1);
    EXPECT_GT(glm::distance(BumoAt(), fish->object->Position()), 150);
    finger.Up();
}

TEST_F(StomachTest, ARestBringsTheArrowThePulseAndTheVoiceUntilBumoRollsOrAFishIsTapped) {
    // The watch begins 8 s after the start and waits as long again.
    Wait(15.8);
    EXPECT_FALSE(game->IsHinting());
    ASSERT_TRUE(WaitUntil([this] { return game->IsHinting(); }, 0.4));
    EXPECT_EQ(CountTraced("sound", "stomach#noTouch"), 1);
    Wait(0.2);
    EXPECT_NE(Whole()->object->LocalScale(), Vec2(1)) << "the fish pulse";
    TapOn(Whole());
    EXPECT_FALSE(game->IsHinting());
    // The pulse must leave every fish at exactly its own size, not only the tapped one.
    for (const Ref<ElasmosaurusGame3_fish>& fish : game->Fish()) EXPECT_EQ(fish->object->LocalScale(), Vec2(1));

    Wait(8.2);
    EXPECT_TRUE(game->IsHinting()) << "again after a rest";
    finger.Down(ToScreen(MiddleOf(game->bumo->object)));
    finger.MoveTo(ToScreen({600, 300}), 0.3);
    EXPECT_FALSE(game->IsHinting());
    finger.Up();
}

TEST_F(StomachTest, TheLastCrumblingEndsTheGameOnce) {
    AllIn();
    // Each pass taps the first whole fish, so one fish takes three passes before the next has its
    // turn. The guard ends the loop if fish stop crumbling.
    for (int guard = 0; guard < 100 && Whole(); ++guard) {
        TapOn(Whole());
        Step(2);
    }
    ASSERT_TRUE(game->IsEnding());
    EXPECT_FALSE(game->IsPlaying());
    Wait(1.6);
    EXPECT_EQ(CountTraced("sound", "stomach#ending0"), 1);
    EXPECT_EQ(game->bumo->_skelAni->AnimationName(), "3");
    Wait(game->_gameData->endingDuration);
    EXPECT_EQ(clears, 1);
}

}  // namespace
