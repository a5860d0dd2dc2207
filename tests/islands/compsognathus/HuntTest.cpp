/*
 * Plays the lizard hunt: a tap on a lizard freezes it and sends the hunter running, and a tap on
 * the ground sends the hunter there instead. The fixture enters the stage and waits until it is
 * playing. Nearest and FreeGround choose where to tap from the lizards' present positions, since
 * these keep moving. CatchOne repeats the full cycle of tap, run and swallow, which the tests use
 * to reach the third, tenth and twentieth catch.
 */
#include <algorithm>

#include "islands/compsognathus/CompsognathusTest.h"
#include "islands/compsognathus/hunt/Actors.h"
#include "islands/compsognathus/hunt/Lizard.h"

namespace {

using namespace Tovan::Dino::Compsognathus::Game3;

/// The lizard hunt, from its start; the lizards move from 1.1 s on, and twenty catches win.
class HuntTest : public CompsognathusTest {
protected:
    HuntTest() : game(EnterHunt()) {
        game->onClear.Listen(game, [this] { ++clears; });
        EXPECT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 2));
    }

    /// The lizard nearest the hunter that can still be caught.
    Ref<Lizard> Nearest() const {
        Ref<Lizard> nearest;
        for (const Ref<Lizard>& lizard : game->Lizards()) {
            // Frozen lizards are left out as well, so a call made just after a tap gives a
            // different lizard.
            if (!lizard->object->IsActive() || lizard->IsBeingEatten() || lizard->IsFrozon()) continue;
            const Vec2 at = lizard->object->Position();
            // Keeps to lizards well inside the screen, where a tap can reach them.
            if (at.x < 60 || at.x > 1220 || at.y < 30) continue;
            if (!nearest || glm::distance(at, Hunter()) < glm::distance(nearest->object->Position(), Hunter())) {
                nearest = lizard;
            }
        }
        return nearest;
    }
    /// A spot of the meadow where no lizard is.
    Vec2 FreeGround() const {
        for (float y = 80; y < 480; y += 40) {
            for (float x = 120; x < 1160; x += 40) {
                const bool isTaken =
                    std::any_of(game->Lizards().begin(), game->Lizards().end(), [x, y](const Ref<Lizard>& lizard) {
                        // Tries points 40 units apart and takes the first with no lizard within
                        // 160 units, so that the tap is not taken as one on a lizard.
                        return glm::distance(lizard->object->Position(), Vec2(x, y)) < 160;
                    });
                if (!isTaken) return {x, y};
            }
        }
        return {640, 470};
    }
    Vec2 Hunter() const { return game->compsog->object->Position(); }
    void CatchOne() {
        const int before = game->Catches();
        Tap(Nearest()->object);
        ASSERT_TRUE(WaitUntil([&] { return game->Catches() > before; }, 6));
        // The catch is counted before the lizard is swallowed, and taps in between do not start a
        // new catch.
        Wait(1.1);  // swallowed
    }

    Ref<MiniGameManager> game;
    int clears = 0;
};

TEST_F(HuntTest, ATappedLizardFreezesAndIsCaughtOnceWhateverIsTappedWhileItIsSwallowed) {
    const Ref<Lizard> lizard = Nearest();
    Tap(lizard->object);
    EXPECT_TRUE(lizard->IsFrozon());
    EXPECT_TRUE(game->compsog->IsRunning());
    ASSERT_TRUE(WaitUntil([&] { return game->Catches() == 1; }, 6));
    // It stopped short of the lizard on the side it came from, facing it.
    const float side = lizard->object->Position().x - Hunter().x;
    EXPECT_NEAR(std::abs(side), 100, 1);
    // The picture looks left when unflipped: with the lizard on the right, side is positive and
    // the x scale must be negative.
    EXPECT_EQ(game->compsog->object->LocalScale().x<0, side> 0);
    EXPECT_TRUE(lizard->IsBeingEatten());

    // On its way into the mouth it is caught already: a tap on the ground, then on it, counts nothing.
    Tap(ToScreen({640, 450}));
    Tap(ToScreen(MiddleOf(lizard->object)));
    Wait(2);
    EXPECT_EQ(game->Catches(), 1);
    EXPECT_FALSE(lizard);
    // One is gone of the 27 at the start, and the gauge shows 1 of the 20 needed catches, 0.05.
    EXPECT_EQ(game->Lizards().size(), 26u);
    EXPECT_NEAR(game->gauge->Value(), 1.f / 20, 0.001f);
    EXPECT_EQ(CountTraced("anim", "drisk 3 once"), 1);
}

TEST_F(HuntTest, ATapOnTheGroundSendsTheHunterThereAndLetsTheLizardGo) {
    const Ref<Lizard> lizard = Nearest();
    Tap(lizard->object);
    const Vec2 ground = FreeGround();
    Tap(ToScreen(ground));
    EXPECT_FALSE(lizard->IsFrozon());
    EXPECT_EQ(lizard->state, ELizardState::Move) << "it walks off at once";
    Wait(4);
    EXPECT_EQ(game->Catches(), 0);
    EXPECT_LT(glm::distance(Hunter(), ground), 8.f);

    // A second lizard tapped lets the first one go.
    const Ref<Lizard> first = Nearest();
    Tap(first->object);
    // The first lizard is frozen by now and therefore skipped, so this is another one.
    const Ref<Lizard> second = Nearest();
    Tap(second->object);
    EXPECT_FALSE(first->IsFrozon());
    EXPECT_TRUE(second->IsFrozon());
}

TEST_F(HuntTest, StonesRiseAtTheThirdTenthAndTwentiethCatchAndOnlyThenDoNewLizardsComeOut) {
    for (int i = 0; i < 2; ++i) CatchOne();
    Wait(6);
    // 27 less two catches leaves 25, and 6 s of waiting adds none.
    EXPECT_EQ(game->Lizards().size(), 25u) << "no lizard comes out before the first stone";
    CatchOne();
    int risen = 0;
    for (const Ref<Stone>& stone : game->Stones()) risen += stone->Active();
    EXPECT_EQ(risen, 1);
    ASSERT_TRUE(WaitForTrace("hunt#enter", 8));
    // The third catch left 24, and the newcomer brings it back to 25.
    EXPECT_EQ(game->Lizards().size(), 25u);

    while (game->Catches() < 10) CatchOne();
    risen = 0;
    for (const Ref<Stone>& stone : game->Stones()) risen += stone->Active();
    // The stones of the third and the tenth catch; the last is due at the twentieth.
    EXPECT_EQ(risen, 2);
    // A minute is ample time to refill, so the number must have stopped at the 27 of the start.
    Wait(60);
    EXPECT_EQ(game->Lizards().size(), 27u) << "at most as many as at the start";
}

TEST_F(HuntTest, TheIdleHintComesAfterSixQuietSecondsAndATapAnywhereEndsIt) {
    Wait(5.9);
    EXPECT_FALSE(game->IsShowingHint());
    // Passes the 6 s mark, 5.9 + 0.3 = 6.2. The voice then repeats within the next 8 s.
    Wait(0.3);
    EXPECT_TRUE(game->IsShowingHint());
    EXPECT_EQ(CountTraced("sound", "hunt#noTouch"), 1);
    EXPECT_EQ(CountTraced("anim", "drisk 2 loop"), 1);
    EXPECT_EQ(CountTraced("anim", "compsog 3 loop"), 1);
    Wait(8);
    EXPECT_EQ(CountTraced("sound", "hunt#noTouch"), 2);

    Tap(ToScreen({640, 650}));  // the sky
    EXPECT_FALSE(game->IsShowingHint());
    EXPECT_EQ(CountTraced("sound", "eff_click"), 1) << "it sparkles and ticks";
    EXPECT_FALSE(game->drisk->Victory());
    // Less than the 6 quiet seconds that a new hint needs, so a third voice could only come from
    // the old one.
    Wait(5);
    EXPECT_EQ(CountTraced("sound", "hunt#noTouch"), 2);
}

TEST_F(HuntTest, TheTwentiethCatchEndsTheGameOnceWithARunToTheEndSpot) {
    while (game->Catches() < 20) CatchOne();
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_TRUE(WaitForTrace("hunt#ending", 10));
    EXPECT_LT(glm::distance(Hunter(), game->compsogEndSpot->Position()), 51.f);
    EXPECT_TRUE(WaitForTrace("clear MiniGameManager", 4.5));
    // Read after the clear and compared while the stage slides out, when a finished game may count
    // no further catch.
    const int catches = game->Catches();
    Wait(0.5);  // while it slides out
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(game->Catches(), catches);
    EXPECT_TRUE(manager->edGame->object->IsActive()) << "the ending card slides in";
}

}  // namespace
