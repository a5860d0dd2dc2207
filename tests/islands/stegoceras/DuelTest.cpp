/*
 * Fights the duel's bouts by tapping the Stegoceras and checks the states of both fighters, the
 * gauge and the moments at which sounds are traced. The gauge starts each bout at 0.5, moves by
 * multiples of a step that depends on the bout, and wins the bout when full. Times are measured
 * from one start, so the checks in a test must follow the order in which the sounds come. Tests
 * wait for play before each bout because taps are locked until then.
 */
#include "islands/stegoceras/StegocerasTest.h"
#include "islands/stegoceras/duel/StegocerasGame2_enemy.h"
#include "islands/stegoceras/duel/StegocerasGame2_stego.h"

namespace {

using namespace Tovan::Dino::Stegoceras;

class DuelTest : public StegocerasTest {
protected:
    DuelTest() : game(EnterDuel()) {
        game->onClear.Listen(game, [this] { ++clears; });
    }

    // The limit covers both the 6.5 seconds of the opening and the 6 seconds between two bouts.
    void StartBout() {
        ASSERT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 10));
    }
    void TapStego() { Tap(game->_stego->object); }
    float Gauge() const { return game->_guage->Value(); }
    /// The gauge's step in this bout.
    float Step1() const { return 1.f / static_cast<float>(game->_gameData->_enemyNumOfTouch.at(game->Bout())); }
    /// Wins the bout with one knock-back, and gives the time of the press.
    double WinBout() {
        game->CurrentEnemy()->info.avoidRatio = 0;
        // Just short of full, so that the press itself wins the bout. The lock must close on that
        // press, not when the butt lands.
        game->_guage->SetValue(0.99f);
        const double press = Time::Now();
        TapStego();
        EXPECT_FALSE(game->IsPlaying());
        return press;
    }

    Ref<StegocerasGame2> game;
    int clears = 0;
};

TEST_F(DuelTest, TheTwoWalkInAndTheFirstBoutBeginsAfterTheNarration) {
    const double start = Time::Now();
    EXPECT_NEAR(SecondsUntil("duel#walk", start), 1, 0.05);
    EXPECT_NEAR(SecondsUntil("duel#enemyWalk", start), 1, 0.05);
    EXPECT_NEAR(SecondsUntil("duel#narr", start), 2, 0.05);
    // Brings the time to 3 seconds, well before play begins at 6.5.
    Wait(1);
    TapStego();  // behind the touch lock
    EXPECT_EQ(game->_stego->State(), StegocerasGame2_StegoState::Wait);
    StartBout();
    EXPECT_NEAR(Time::Now() - start, 6.5, 0.05);
    EXPECT_NEAR(Gauge(), 0.5f, 1e-4f);
    EXPECT_NEAR(SecondsUntil("duel#attack", start), 7.5, 0.05) << "the rival butts a second in";
}

TEST_F(DuelTest, AButtOnAWaitingRivalKnocksItBackAndOneOnABusyRivalIsAClash) {
    StartBout();
    game->CurrentEnemy()->info.avoidRatio = 0;
    TapStego();
    EXPECT_EQ(game->CurrentEnemy()->State(), StegocerasGame2_EnemyState::Defeat);
    Wait(0.2);
    EXPECT_NEAR(Gauge(), 0.5f + 4 * Step1(), 1e-3f);

    TapStego();  // its butt is still playing
    EXPECT_EQ(game->_stego->State(), StegocerasGame2_StegoState::Attack);
    Wait(0.2);
    EXPECT_NEAR(Gauge(), 0.5f + 4 * Step1(), 1e-3f);

    // The clash needs the Stegoceras ready again while the rival is still knocked back. The
    // assertion after it confirms that the two overlap, as the next press would otherwise be
    // another knock-back.
    ASSERT_TRUE(WaitUntil([this] { return game->_stego->State() == StegocerasGame2_StegoState::Wait; }, 1));
    ASSERT_EQ(game->CurrentEnemy()->State(), StegocerasGame2_EnemyState::Defeat);
    TapStego();
    Wait(0.2);
    // The first butt gave 4 steps, the press during it none and the clash 2, which makes 6.
    EXPECT_NEAR(Gauge(), 0.5f + 6 * Step1(), 1e-3f) << "a rival that is knocked back gives a clash";
    EXPECT_EQ(CountTraced("sound", "duel#enemyDefeat"), 1);
}

TEST_F(DuelTest, ARivalsButtKnocksAWaitingStegocerasBack) {
    StartBout();
    const double start = Time::Now();
    EXPECT_NEAR(SecondsUntil("duel#attack", start), 1, 0.05);
    EXPECT_EQ(game->_stego->State(), StegocerasGame2_StegoState::Defeat);
    Wait(0.2);
    EXPECT_NEAR(Gauge(), 0.5f - 2 * Step1(), 1e-3f);
    EXPECT_EQ(game->Points(), -2);

    TapStego();  // knocked back, it butts at once
    EXPECT_EQ(game->_stego->State(), StegocerasGame2_StegoState::Attack);
}

TEST_F(DuelTest, AFullGaugeSendsTheRivalFlyingAndBringsTheNextWithoutAJump) {
    StartBout();
    const Ref<StegocerasGame2_enemy> first = game->CurrentEnemy();
    game->_guage->SetValue(0.3f);
    Wait(0.05);
    // The ridge moves 2000 units for a full gauge and stands at 640 in the middle, so 0.3 puts it
    // at 640 + 400 = 1040.
    EXPECT_NEAR(game->_bg->LocalPosition().x, 640 + 0.2f * 2000, 1);

    const double end = WinBout();
    const float left = game->_bg->LocalPosition().x;
    EXPECT_EQ(first->State(), StegocerasGame2_EnemyState::Die);
    EXPECT_NEAR(SecondsUntil("duel#fly", end), 0.5, 0.05);
    // Counted half a second after the press, so that the winning butt itself is already included.
    const int butts = CountTraced("sound", "duel#attack");
    EXPECT_NEAR(SecondsUntil("duel#laugh_short", end), 1, 0.05);
    EXPECT_NEAR(SecondsUntil("duel#enemyWalk", end), 4, 0.05);
    EXPECT_EQ(CountTraced("sound", "duel#attack"), butts) << "nobody butts between the bouts";
    StartBout();
    EXPECT_NEAR(Time::Now() - end, 6, 0.05);
    EXPECT_EQ(game->Bout(), 1);
    EXPECT_NE(game->CurrentEnemy(), first);
    EXPECT_NEAR(Gauge(), 0.5f, 1e-4f);
    Wait(0.05);
    // The gauge is back at 0.5, which meant 640 in the first bout. The ridge has to carry its
    // offset over, or it would jump back there.
    EXPECT_NEAR(game->_bg->LocalPosition().x, left, 1) << "the ridge goes on from where the bout left it";
    EXPECT_EQ(first->State(), StegocerasGame2_EnemyState::Die);
}

TEST_F(DuelTest, AfterTheThirdBoutTheStegocerasLaughsAndTheGameClearsOnce) {
    double end = 0;
    for (int bout = 0; bout < 3; ++bout) {
        StartBout();
        // Keeps only the press of the last bout, from which the laugh and the clear are timed.
        end = WinBout();
    }
    EXPECT_NEAR(SecondsUntil("duel#laugh_long", end), 1, 0.05);
    EXPECT_NEAR(SecondsUntil("clear StegocerasGame2", end), 4, 0.05);
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(game->_guage->object->IsActive());
}

TEST_F(DuelTest, ARivalThatButtsOnAloneBringsAFingerOnTheStegocerasAfterSixSeconds) {
    StartBout();
    // The rival's butts during this wait must not count as touches, or the finger would come later
    // than 6 seconds in.
    Wait(5.9);
    EXPECT_EQ(CountTraced("sound", "duel#noTouch"), 0);
    Wait(0.2);
    EXPECT_EQ(CountTraced("sound", "duel#noTouch"), 1);
    EXPECT_TRUE(game->hand->IsActive());
    TapStego();
    EXPECT_FALSE(game->hand->IsActive());
}

}  // namespace
