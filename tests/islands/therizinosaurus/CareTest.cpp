/*
 * Takes the dinosaur's care through its three stages, thorns, germs and ointment, by tapping the
 * parts and germs. Each stage opens only when the one before is finished, and for a while it takes
 * no touches, so the helpers wait for both the stage and its controls. Timings come from the
 * game's own tuning data where it holds them, so the tests follow a change to it. Other tests
 * cover the hint and Tubalo, who comes to where the player presses and then returns to his start.
 */
#include "islands/therizinosaurus/TherizinosaurusTest.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_monster.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_part.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_stage.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_tubalo.h"

namespace {

using Stage = eTherizinoGame1_stage;

class CareTest : public TherizinosaurusTest {
protected:
    // Reads the stage out of game, so game has to stay declared before care: members are set up in
    // the order of their declaration.
    CareTest() : game(Enter<TherizinosaurusGame1>()), care(game->_stage) {}

    const TherizinosaurusGame1Data& Tuning() const { return *game->_gameData; }
    bool WaitForStage(Stage stage) {
        // The stage number changes before the controls open, so a test that looked at the number
        // alone would tap too early.
        return WaitUntil([&] { return care->CurStage() == stage && care->CanControllStage(); }, 10);
    }
    void PullEveryThorn() {
        ASSERT_TRUE(WaitForStage(Stage::Tweesers));
        for (const auto& part : care->_parts) Tap(part->object);
    }
    std::vector<Ref<TherizinosaurusGame1_monster>> Germs() const { return care->Monsters(); }
    void Wipe(const Ref<TherizinosaurusGame1_monster>& germ) {
        // The position is read at the moment of the tap, because a living germ keeps moving.
        Tap(ToScreen(germ->object->Position()));
        Wait(0.6);  // past the wipe's fade
    }
    /// Germs may wander over one another, so a tap meant for one may wipe another.
    void WipeEveryGerm() {
        ASSERT_TRUE(WaitForStage(Stage::CottonSwab));
        // Makes one wipe in each round and then looks at the stage and the germs again. The limit
        // of 30 ends the loop if wipes keep missing; with two wipes for each germ it is enough for
        // 15.
        for (int wipe = 0; wipe < 30 && care->CurStage() == Stage::CottonSwab; ++wipe) {
            for (const auto& germ : Germs()) {
                if (germ->IsDie()) continue;
                Wipe(germ);
                break;
            }
        }
    }

    Ref<TherizinosaurusGame1> game;
    Ref<TherizinosaurusGame1_stage> care;
};

TEST_F(CareTest, EachThornComesOutOnceAndTubaloStepsOverWithHisTweezers) {
    ASSERT_TRUE(WaitForStage(Stage::Tweesers));
    EXPECT_EQ(CountTraced("sound", "stage#narr.0"), 1);
    const Ref<TherizinosaurusGame1_part> tail = care->_parts.front();
    Tap(tail->object);
    EXPECT_TRUE(tail->IsEmptyThorn);
    EXPECT_EQ(care->CurItem(), 1);
    EXPECT_EQ(game->_tubalo->CurState(), eTherizinoGame1_tubaloActState::Idle);
    EXPECT_EQ(game->_tubalo->object->Position(), tail->CharacterPickUpPos());
    Tap(tail->object);
    EXPECT_EQ(care->CurItem(), 1) << "a second tap on a pulled thorn does nothing";
    EXPECT_EQ(CountTraced("sound", "stage#game1Success"), 1);

    Wait(2);
    EXPECT_EQ(game->_tubalo->object->Position(), game->_tubalo->_startSpot->Position()) << "back after the act";
    // This taps the first part as well, whose thorn is already out. That changes nothing, so the
    // stage still ends on the last real thorn.
    for (const auto& part : care->_parts) Tap(part->object);
    EXPECT_EQ(care->CurStage(), Stage::CottonSwab);
    EXPECT_FALSE(care->CanControllStage());
}

TEST_F(CareTest, AGermNeedsTwoWipesAndEveryOtherWipeCheers) {
    PullEveryThorn();
    ASSERT_TRUE(WaitForStage(Stage::CottonSwab));
    // Keeps its own list of references, so the germs can still be examined after they have died.
    const auto germs = Germs();
    ASSERT_GE(germs.size(), 3u);
    EXPECT_EQ(care->MaxItem(), static_cast<int>(germs.size()));

    Tap(ToScreen(germs[0]->object->Position()));
    // A single step keeps the second tap well inside the fade of the first.
    Step();
    Tap(ToScreen(germs[0]->object->Position()));
    EXPECT_EQ(germs[0]->TouchCount(), 1) << "a wipe during the last one's fade is ignored";
    Wait(0.6);
    Wipe(germs[0]);
    EXPECT_TRUE(germs[0]->IsDie());
    // A dead germ must stop wandering, so its place is compared again after the fade.
    const Vec2 stopped = germs[0]->object->Position();
    Wait(1);
    EXPECT_EQ(germs[0]->object->Position(), stopped);
    EXPECT_FALSE(germs[0]->object->IsActive()) << "gone after its fade";

    for (int germ = 1; germ < 3; ++germ) {
        Wipe(germs[germ]);
        Wipe(germs[germ]);
    }
    // Three germs with two wipes each make 6, and the ignored tap adds no sound. The cheers come
    // on wipes 1, 3 and 5.
    EXPECT_EQ(CountTraced("sound", "stage#germKill"), 6);
    EXPECT_EQ(CountTraced("sound", "stage#game2Success"), 3) << "on wipes one, three and five";
    EXPECT_EQ(care->CurItem(), 3);
}

TEST_F(CareTest, EveryWoundDressedEndsTheGameOnTimeAndOnce) {
    PullEveryThorn();
    WipeEveryGerm();
    ASSERT_TRUE(WaitForStage(Stage::Ointment));
    for (const auto& part : care->_parts) {
        Tap(part->object);
        EXPECT_TRUE(part->IsUseOintment);
    }
    // Taken right after the last wound is dressed, as the end is timed from there: the ointment's
    // delay and then the happy ending.
    const double last = Time::Now();
    EXPECT_NEAR(SecondsUntil("clear TherizinosaurusGame1", last),
                Tuning()._ointmentEndDelay + Tuning()._endingHappyDuration, 0.05);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(CountTraced("sound", "stage#ending"), 1);
    EXPECT_EQ(CountTraced("sound", "stage#success"), 2);
}

TEST_F(CareTest, ThePulseComesOnceAfterTheIdleTimeWhateverTheBackgroundGetsAndStopsAtTheFirstThorn) {
    ASSERT_TRUE(WaitForStage(Stage::Tweesers));
    // These taps on the background take 6 seconds in all, and the hint must come in spite of them.
    for (int tap = 0; tap < 4; ++tap) {
        Tap(ToScreen({1100, 600}));
        Wait(1.5);
    }
    ASSERT_TRUE(WaitUntil([&] { return care->IsShowingHint(); }, Tuning()._noTouchDuration));
    EXPECT_GE(Time::Now(), Tuning()._gameStartDelay + Tuning()._noTouchDuration - 0.05);
    Wait(2);
    EXPECT_GE(CountTraced("sound", "stage#hint"), 2) << "it chimes with each round";

    Tap(care->_parts.back()->object);
    EXPECT_FALSE(care->IsShowingHint());
    // The hint swells the parts, so ending it has to leave each of them at its normal size.
    for (const auto& part : care->_parts) EXPECT_EQ(part->object->LocalScale(), Vec2(1));
    // Longer than the idle time that brought the hint the first time, so a watch that had started
    // again would show.
    Wait(Tuning()._noTouchDuration + 1);
    EXPECT_FALSE(care->IsShowingHint()) << "it never comes back";
}

TEST_F(CareTest, APressOnTheBackgroundCallsTubaloWithinTheSafeRectangle) {
    ASSERT_TRUE(WaitForStage(Stage::Tweesers));
    // The second and third presses lie 2 units from opposite corners of the 1280 by 720 screen.
    // With a safe offset of 100 across, for example, a press at x 1278 would bring Tubalo to 1180.
    const struct {
        Vec2 press, expected;
    } cases[] = {
        {{900, 500}, {900, 500}},
        {{2, 2}, {Tuning()._tubaloSafeOffsetX, Tuning()._tubaloSafeOffsetY}},
        {{1278, 718}, {1280 - Tuning()._tubaloSafeOffsetX, 720 - Tuning()._tubaloSafeOffsetY}},
    };
    for (const auto& [press, expected] : cases) {
        // The finger stays down while his place is checked, because he is back at his start one
        // step after it lifts.
        finger.Down(ToScreen(press));
        Step();
        EXPECT_NEAR(glm::distance(game->_tubalo->object->Position(), expected), 0, 1) << press.x;
        finger.Up();
        Step();
        EXPECT_EQ(game->_tubalo->object->Position(), game->_tubalo->_startSpot->Position());
    }
}

}  // namespace
