/*
 * Plays the juice game: a swipe across the tutorial fruit opens the game proper, then single
 * touches slice what flies up while score, gauge and cup are compared. Each test calls Begin and
 * PassTheTutorial in that order, since the launches that Slice waits for come after the tutorial.
 * Flying picks the target from the game's current fruits, and Slice touches it in the frame in
 * which it was found.
 */
#include "engine/physics/RigidBody.h"
#include "islands/therizinosaurus/TherizinosaurusConst.h"
#include "islands/therizinosaurus/TherizinosaurusTest.h"
#include "islands/therizinosaurus/juice/TherizinosaurusGame3.h"
#include "islands/therizinosaurus/juice/TherizinosaurusGame3_fruit.h"

namespace {

using Fruit = TherizinosaurusGame3_fruit;

class JuiceTest : public TherizinosaurusTest {
protected:
    // Kept out of a constructor so that a test can restart, choose a frame rate and then enter the
    // game again.
    void Begin() { game = Enter<TherizinosaurusGame3>(); }

    Ref<Fruit> TutorialFruit() const { return game->_tutorialFruit; }
    const TherizinosaurusGame3Data& Tuning() const { return *game->_gameData; }

    /// Swipes across the tutorial fruit and waits for the game proper.
    void PassTheTutorial() {
        // A fatal failure here leaves this helper but not the test that called it.
        ASSERT_TRUE(WaitUntil([&] { return game->IsTutorial(); }, 5));
        // The position is read once, and the stroke runs through it from 150 on the left to 150 on
        // the right. The press begins beside the fruit, so it is the movement that slices it.
        const Vec2 fruit = TutorialFruit()->object->Position();
        finger.Down(ToScreen(fruit - Vec2(150, 0)));
        finger.MoveTo(ToScreen(fruit + Vec2(150, 0)), 0.3);
        finger.Up();
        ASSERT_TRUE(WaitUntil([&] { return game->IsPlaying(); }, 10));
    }

    /// A whole fruit, or bomb, that is in the air on the screen.
    Ref<Fruit> Flying(bool isBomb) const {
        for (const Ref<SceneObject>& entry : game->Fruits()) {
            // Entries can be empty or inactive, and both are passed over before the component is
            // read.
            if (!entry || !entry->IsActive()) continue;
            const Ref<Fruit> fruit = entry->GetComponent<Fruit>();
            const Vec2 at = entry->Position();
            // The margins keep the touch well on the screen: something at x 30, or at y 100 on its
            // way up, is left for a later frame.
            if (fruit->CanSliced() && fruit->IsBomb() == isBomb && at.y > 120 && at.x > 40 && at.x < 1240) return fruit;
        }
        return {};
    }
    /// Slices the next fruit or bomb that flies up, with a touch on it, unless the game ends meanwhile.
    void Slice(bool isBomb) {
        Ref<Fruit> fruit;
        // The single = is an assignment: the wait ends with fruit set to what was found, or still
        // empty if the game ended first, which is no failure.
        ASSERT_TRUE(WaitUntil([&] { return !game->IsPlaying() || (fruit = Flying(isBomb)); }, 30));
        if (!fruit) return;
        finger.Down(ToScreen(fruit->object->Position()));
        Step();
        finger.Up();
        Step();
    }

    Ref<TherizinosaurusGame3> game;
};

TEST_F(JuiceTest, TheTutorialFruitGivesNoPointsAndLeadsToTheGaugeAndTheLaunches) {
    Begin();
    // This is a static value that a full game raises to 6000, so it has to be back at 5000 when a
    // game is entered.
    EXPECT_EQ(TherizinosaurusConst::Game3_fruit_add_power, 5000);
    PassTheTutorial();
    EXPECT_FALSE(TutorialFruit()) << "gone once sliced";
    EXPECT_EQ(game->Score(), 0);
    EXPECT_TRUE(game->_guageSlider->object->IsActive());
    EXPECT_EQ(CountTraced("sound", "juice#split.0"), 1);
    ASSERT_TRUE(WaitUntil([&] { return Flying(false) || Flying(true); }, 10)) << "launches begin";
}

TEST_F(JuiceTest, JuiceFillsTheGaugeABombTakesSomeAwayAndTheScoreStaysInItsRange) {
    Begin();
    PassTheTutorial();
    // The bomb comes first, while the score is still 0, to show that the deduction stops there.
    Slice(true);
    EXPECT_EQ(game->Score(), 0) << "a bomb at 0 leaves it at 0";
    EXPECT_TRUE(WaitForTrace("juice#bomb", 1));

    Slice(false);
    ASSERT_TRUE(WaitUntil([&] { return game->Score() > 0; }, 5)) << "once its juice has flown to the cup";
    EXPECT_EQ(game->Score(), Tuning()._fruitIncreasePoint);
    Wait(0.1);
    EXPECT_NEAR(game->_guageSlider->Value(), game->Score() / Tuning()._maxNumOfFruits, 1e-4f);
    EXPECT_EQ(game->_cupSlider->Value(), game->_guageSlider->Value());
    Wait(1);
    EXPECT_EQ(game->gamePanel->LocalPosition(), Vec2(0)) << "the shaken panel is back in its place";
}

TEST_F(JuiceTest, AFullCupEndsTheGameOnceAtAnyFrameRate) {
    // A frame lasts about 33 ms at 30 fps, 7 ms at 144 and 3.3 ms at 300. The fixture is shared by
    // the three rounds, hence the restart and the cleared counter.
    for (const double fps : {30.0, 144.0, 300.0}) {
        SCOPED_TRACE(fps);
        Restart();
        framesPerSecond = fps;
        clears = 0;
        Begin();
        PassTheTutorial();
        bool wasFullWhilePlaying = false;
        // Looks at each frame, because the state in which the cup is full and play goes on may be
        // too short to be met between two slices.
        afterFrame.Listen(game, [&] {
            EXPECT_LE(game->Score(), Tuning()._maxNumOfFruits);
            if (game->Score() == Tuning()._maxNumOfFruits && game->IsPlaying()) wasFullWhilePlaying = true;
        });
        while (game->IsPlaying() && Time::Now() < 400) Slice(false);
        EXPECT_TRUE(wasFullWhilePlaying) << "the arrival that first fills it does not end the game";
        ASSERT_TRUE(game->IsEnding());
        EXPECT_EQ(game->_guageSlider->Value(), 1);
        EXPECT_TRUE(WaitForTrace("juice#narr.2", 5));
        EXPECT_TRUE(WaitForTrace("clear TherizinosaurusGame3", 30));
        EXPECT_EQ(clears, 1);
        EXPECT_EQ(TherizinosaurusConst::Game3_fruit_add_power, 6000) << "raised at 45";
    }
}

TEST_F(JuiceTest, AnIdleChildIsBeckonedAndAskedAndATouchStopsIt) {
    Begin();
    PassTheTutorial();
    Wait(Tuning()._noTouchDuration + 0.2);
    EXPECT_TRUE(game->IsAsking());
    EXPECT_EQ(CountTraced("sound", "juice#noTouch"), 1);
    // 8.3 s after the first voice was due, just past the second.
    Wait(8.1);
    EXPECT_EQ(CountTraced("sound", "juice#noTouch"), 2) << "one voice, every 8 s";
    // A fixed point, with no fruit looked for: here a touch anywhere near the middle ends the
    // asking.
    finger.Down(ToScreen({640, 400}));
    Step();
    finger.Up();
    Step();
    EXPECT_FALSE(game->IsAsking());
}

}  // namespace
