/*
 * Plays the shell game in which Compsognathus hides in one of several eggs that swap places. The
 * fixture enters the stage and counts its clears. Pick waits until the eggs are unlocked and taps
 * the hider's egg or another one. A right pick counts towards the two wins a set needs, while a
 * wrong one replays the set. Expected times mix plain seconds with tweens that run faster by the
 * tween time scale, so some are divided by it.
 */
#include "engine/tween/Tweens.h"
#include "islands/compsognathus/CompsognathusTest.h"
#include "islands/compsognathus/eggs/YabaweEgg.h"
#include "islands/compsognathus/eggs/YabaweManager.h"

namespace {

using TovanGameQel::YabaweEgg;

/// The shell game, from its start: two sets of eggs, each won twice.
class EggsTest : public CompsognathusTest {
protected:
    EggsTest() : game(EnterEggs()) {
        game->onClear.Listen(game, [this] { ++clears; });
    }

    const std::vector<Ref<YabaweEgg>>& Eggs() const { return game->CurrentRound().eggs; }
    Ref<YabaweEgg> Hider() const { return game->CurrentRound().compsogEgg; }
    Ref<YabaweEgg> Other() const {
        // Takes the first egg in the set that is not the hider's, which makes the wrong pick the
        // same on each run.
        for (const Ref<YabaweEgg>& egg : Eggs()) {
            if (egg != Hider()) return egg;
        }
        return {};
    }
    void AwaitPick() {
        ASSERT_TRUE(WaitUntil([this] { return game->IsAwaitingPick(); }, 20));
    }
    /// Waits until the eggs may be picked, and taps Compsognathus's egg or another.
    void Pick(bool isRight) {
        AwaitPick();
        Tap((isRight ? Hider() : Other())->object);
    }

    Ref<CompsognathusGame2> game;
    int clears = 0;
};

TEST_F(EggsTest, ARightPickCountsAndTheSetIsPlayedAgainFasterWithCompsognathusInTheSameEgg) {
    ASSERT_TRUE(WaitForTrace("eggs#swap", 4));
    EXPECT_FLOAT_EQ(Tweens::TimeScale(), 1.3f);
    for (const Ref<YabaweEgg>& egg : Eggs()) EXPECT_TRUE(egg->IsLocked()) << "no pick while they swap";
    const Ref<YabaweEgg> hider = Hider();
    Tap(ToScreen({640, 600}));  // the sky, during the swaps
    // The tap on the sky makes the click. The same count is expected after the egg is picked, so a
    // tap on an egg must not add one.
    EXPECT_EQ(CountTraced("sound", "eff_click"), 1);

    Pick(true);
    EXPECT_EQ(game->CurrentRound().CurNumOfSuccessGame, 1);
    for (const Ref<YabaweEgg>& egg : Eggs()) EXPECT_TRUE(egg->IsLocked());
    EXPECT_TRUE(WaitForTrace("eggs#answer.0", 2));
    EXPECT_EQ(CountTraced("sound", "eggs#touch"), 1);
    EXPECT_EQ(CountTraced("sound", "eff_click"), 1) << "an egg answers for itself";

    ASSERT_TRUE(WaitForTrace("eggs#swap", 6));
    // The first win raises the speed from 1.3 to 1.5 for the replay of the same set.
    EXPECT_FLOAT_EQ(Tweens::TimeScale(), 1.5f);
    EXPECT_EQ(Hider(), hider);
    EXPECT_FALSE(hider->IsOpen());
}

TEST_F(EggsTest, AWrongPickShowsWhereItWasAndReplaysWithoutCounting) {
    AwaitPick();
    // Two eggs tapped in one frame: the first alone counts.
    Finger other(*this, 1);
    finger.Land(ToScreen(MiddleOf(Other()->object)));
    other.Land(ToScreen(MiddleOf(Hider()->object)));
    Step();
    finger.Lift();
    other.Lift();
    Step();
    // The second finger was on the right egg, so a count of 1 here would mean that its tap had
    // been taken too.
    EXPECT_EQ(game->CurrentRound().CurNumOfSuccessGame, 0);
    EXPECT_EQ(CountTraced("sound", "eggs#touch"), 1);
    const double picked = Time::Now();

    // Two seconds on, Compsognathus shows where it was, sad; three more, and it hides again.
    EXPECT_TRUE(WaitForTrace("egg#wrong.", 4));
    // Two plain seconds and a one-second tween at speed 1.3, about 2.77 s in all.
    EXPECT_NEAR(Time::Now() - picked, 2 + 1 / 1.3, 0.1);
    Step();
    EXPECT_EQ(CountTraced("anim", "compsog 3 loop"), 1);
    EXPECT_TRUE(WaitForTrace("egg#first", 4));
    EXPECT_NEAR(Time::Now() - picked, 5, 0.1);
    EXPECT_EQ(game->CurrentRound().CurNumOfSuccessGame, 0);
}

TEST_F(EggsTest, TwoWinsASetThenTheMeadowSlidesOnAndTheLastSetEndsTheGame) {
    Pick(true);
    // Pick waits for the replay by itself, so the second win needs no wait of its own.
    Pick(true);
    EXPECT_TRUE(WaitForTrace("eggs#answer.1", 2)) << "the winning pick";
    const Ref<SceneObject> morning = game->GameRounds[0].bgUserInput->object;
    Wait(6.8);
    EXPECT_LT(morning->LocalPosition().x, -100) << "the morning meadow slides away";
    ASSERT_TRUE(WaitUntil([this] { return game->RoundIndex() == 1 && game->IsAwaitingPick(); }, 15));
    EXPECT_EQ(Eggs().size(), 4u);
    // The second set begins at the speed the first one ended with, not at 1.3 again.
    EXPECT_FLOAT_EQ(Tweens::TimeScale(), 1.5f);
    EXPECT_FALSE(game->GameRounds[0].yabaweManager->object->IsActive());

    Pick(true);
    Pick(true);
    // The fireworks follow 6.5 s after the last pick and the clear at 10 s. The further 2 s would
    // reveal a second clear.
    const double won = Time::Now();
    EXPECT_TRUE(WaitForTrace("eggs#firework", 8));
    EXPECT_NEAR(Time::Now() - won, 6.5, 0.2);
    EXPECT_TRUE(game->endingEffect->IsActive());
    EXPECT_TRUE(WaitForTrace("clear CompsognathusGame2", 5));
    EXPECT_NEAR(Time::Now() - won, 10, 0.2);
    Wait(2);
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(manager->inGame03->object->IsActive()) << "the hunt slides in";
    EXPECT_FLOAT_EQ(Tweens::TimeScale(), 1.5f) << "and runs at the eggs' speed";
}

TEST_F(EggsTest, WaitingEggsSwellWithABoingUntilThePick) {
    AwaitPick();
    const double ready = Time::Now();
    Wait(4.9);
    EXPECT_EQ(CountTraced("sound", "eggs#hint"), 0);
    EXPECT_TRUE(WaitForTrace("eggs#hint", 1.5));
    // The swell begins after 5 s of waiting, and its 0.7 s rise at speed 1.3 takes about 0.54 s,
    // so the sound is due near 5.54 s.
    EXPECT_NEAR(Time::Now() - ready, 5 + 0.7 / 1.3, 0.1) << "at the top of the first swell";
    EXPECT_TRUE(game->IsShowingHint());
    EXPECT_EQ(CountTraced("sound", "eggs#noTouch"), 1);
    Wait(3);
    EXPECT_GE(CountTraced("sound", "eggs#hint"), 3);

    Tap(Hider()->object);
    EXPECT_FALSE(game->IsShowingHint());
    // The pick can fall in the middle of a swell, so the eggs must be put back to their normal
    // size at once.
    for (const Ref<YabaweEgg>& egg : Eggs()) EXPECT_FLOAT_EQ(egg->object->LocalScale().x, 1);
    Wait(9);
    EXPECT_EQ(CountTraced("sound", "eggs#noTouch"), 1) << "the pick silences the voice";
}

}  // namespace
