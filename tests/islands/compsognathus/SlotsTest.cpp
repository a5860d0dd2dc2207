#include <cmath>

#include "engine/graphics/SpriteView.h"
#include "islands/compsognathus/CompsognathusTest.h"
#include "islands/compsognathus/slots/CompsognathusGame1_Actors.h"
#include "islands/compsognathus/slots/SlotMachine.h"

namespace {

using TovanGameQel::Slot;

/// The picture stall, from its start. Its reels have stopped rolling 6.6 s in.
class SlotsTest : public CompsognathusTest {
protected:
    SlotsTest() : game(EnterSlots()) {
        game->onClear.Listen(game, [this] { ++clears; });
    }

    Ref<Slot> Reel(int index) const { return game->slotMachine->Slots().at(index); }
    void WaitForRolls() {
        ASSERT_TRUE(WaitUntil([this] { return !game->touchLockImg->IsLocked(); }, 8));
    }

    /// A swipe of a child's finger over the reel, up or down.
    void Swipe(const Ref<Slot>& reel, int direction) {
        const Vec2 middle = ToScreen(reel->object->Position());
        finger.Drag(middle - Vec2(0, 40 * direction), middle + Vec2(0, 40 * direction), 0.15);
        Wait(0.4);
    }
    /// Turns the reel up to symbol 0, or down where that is shorter.
    void TurnHome(const Ref<Slot>& reel) {
        const int shown = reel->ShownSymbol();
        const bool isUp = reel->spriteCnt - shown <= shown;
        for (int step = isUp ? reel->spriteCnt - shown : shown; step > 0; --step) Swipe(reel, isUp ? 1 : -1);
    }

    /// The name of the picture in the reel's window; empty if none is there, or two are.
    static std::string Pictured(const Ref<Slot>& reel) {
        std::string seen;
        for (const Ref<SceneObject>& symbol : reel->anchorTr->Children()) {
            if (std::abs(symbol->Position().y - reel->object->Position().y) > reel->spriteHeight / 2) continue;
            if (!seen.empty()) return {};
            seen = symbol->Name();
        }
        return seen;
    }
    /// Pictures stand ready just above and below the window, so that a turn either way never shows a gap.
    static void ExpectNeighbours(const Ref<Slot>& reel) {
        bool isAbove = false, isBelow = false;
        for (const Ref<SceneObject>& symbol : reel->anchorTr->Children()) {
            const float offset = symbol->Position().y - reel->object->Position().y;
            isAbove |= std::abs(offset - reel->spriteHeight) < 1;
            isBelow |= std::abs(offset + reel->spriteHeight) < 1;
        }
        EXPECT_TRUE(isAbove && isBelow) << reel->object->Name();
    }

    Ref<CompsognathusGame1> game;
    int clears = 0;
};

TEST_F(SlotsTest, TheShuffleHoldsTheFirstReelAndRollsTheOthersApartFromItAndEachOther) {
    Wait(3);
    Swipe(Reel(1), 1);  // under the touch lock, and rolling besides
    EXPECT_TRUE(Reel(1)->IsAutoRolling());
    WaitForRolls();
    EXPECT_NEAR(Since(), 6.6, 0.1);

    EXPECT_EQ(Reel(0)->ShownSymbol(), 0);
    EXPECT_EQ(Pictured(Reel(0)), "compsog");
    EXPECT_NE(Reel(1)->ShownSymbol(), 0);
    EXPECT_NE(Reel(2)->ShownSymbol(), 0);
    EXPECT_NE(Pictured(Reel(1)), Pictured(Reel(2)));
    for (int i = 0; i < 3; ++i) ExpectNeighbours(Reel(i));

    Swipe(Reel(0), 1);
    EXPECT_EQ(Reel(0)->ShownSymbol(), 0) << "the fixed reel takes no touch";
}

TEST_F(SlotsTest, ASwipeTurnsOneSymbolEitherWayAndTheWindowIsNeverEmpty) {
    WaitForRolls();
    const Ref<Slot> reel = Reel(1);
    const int start = reel->ShownSymbol();
    Tap(reel->object);  // a tap without movement counts as up
    Wait(0.4);
    EXPECT_EQ(reel->ShownSymbol(), (start + 1) % reel->spriteCnt);
    EXPECT_EQ(CountTraced("sound", "slots#cardtouch"), 1);

    // Down, round the whole strip and past where it began: the strip is recycled on the way.
    for (int step = 1; step <= reel->spriteCnt + 2; ++step) {
        Swipe(reel, -1);
        EXPECT_EQ(reel->ShownSymbol(), ((start + 1 - step) % reel->spriteCnt + reel->spriteCnt) % reel->spriteCnt);
        EXPECT_FALSE(Pictured(reel).empty()) << "after step " << step;
        ExpectNeighbours(reel);
    }

    // A release while a step runs keeps its direction and turns nothing.
    const int before = reel->ShownSymbol();
    const Vec2 middle = ToScreen(reel->object->Position());
    finger.Tap(middle);
    finger.Drag(middle + Vec2(0, 30), middle - Vec2(0, 30), 0.05);
    Wait(0.5);
    EXPECT_EQ(reel->ShownSymbol(), (before + 1) % reel->spriteCnt);
    EXPECT_EQ(reel->eDirType, SLOT_DIR_TYPE::DOWN);
}

TEST_F(SlotsTest, ARollDownwardsEndsOnTheSymbolItWasGivenAndRecordsWhatShows) {
    WaitForRolls();
    const Ref<Slot> reel = Reel(2);
    reel->eDirType = SLOT_DIR_TYPE::DOWN;
    reel->RollSlotWithIndex(3, 1, 7);
    reel->RollSlotWithIndex(1, 1, 7);
    EXPECT_EQ(TakeErrors().size(), 1u) << "a second roll while one runs is refused";
    Wait(1.2);
    EXPECT_EQ(reel->ShownSymbol(), 3);
    EXPECT_EQ(Pictured(reel), "egg");
    ExpectNeighbours(reel);

    // From 3 of 7, four steps up show symbol 0: that is a match, and the picture is Compsognathus.
    for (int step = 0; step < 4; ++step) Swipe(reel, 1);
    EXPECT_TRUE(reel->Match());
    EXPECT_EQ(Pictured(reel), "compsog");
    EXPECT_EQ(CountTraced("sound", "slots#success"), 1);
}

TEST_F(SlotsTest, EveryReelOnCompsognathusEndsTheGameOnceEightSecondsLater) {
    WaitForRolls();
    TurnHome(Reel(1));
    EXPECT_TRUE(Reel(1)->Match());
    EXPECT_EQ(game->Matches(), 1);
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_EQ(CountTraced("anim", "drisk 3 once"), 1);

    // Away from symbol 0 and back again is a further match, which cheers again.
    Swipe(Reel(1), 1);
    EXPECT_FALSE(Reel(1)->Match());
    Swipe(Reel(1), -1);
    EXPECT_EQ(game->Matches(), 2);
    EXPECT_EQ(CountTraced("anim", "drisk 3 once"), 1) << "the second match alone does not cheer";

    TurnHome(Reel(2));
    EXPECT_FALSE(game->IsPlaying());
    const double won = Time::Now() - 0.1;
    Swipe(Reel(2), 1);
    EXPECT_TRUE(Reel(2)->Match()) << "the reels take no more touches";

    EXPECT_TRUE(WaitForTrace("slots#remove", 3));
    EXPECT_NEAR(Time::Now() - won, 2, 0.15);
    EXPECT_TRUE(WaitForTrace("slots#shrink", 3)) << "once the machine has faded";
    EXPECT_NEAR(Time::Now() - won, 3, 0.15);
    EXPECT_TRUE(WaitForTrace("slots#ending", 3)) << "as Compsognathus arrives in the middle";
    EXPECT_NEAR(Time::Now() - won, 4, 0.15);
    EXPECT_TRUE(WaitForTrace("clear CompsognathusGame1", 6));
    EXPECT_NEAR(Time::Now() - won, 8, 0.15);
    Wait(2);
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(manager->inGame02->object->IsActive()) << "the eggs slide in";
}

TEST_F(SlotsTest, TwoReelsLandingTogetherEndTheGameOnce) {
    WaitForRolls();
    // Each one step short of Compsognathus, then both turned by two fingers in the same frame.
    for (int i = 1; i <= 2; ++i) {
        while (Reel(i)->ShownSymbol() != Reel(i)->spriteCnt - 1) Swipe(Reel(i), 1);
    }
    Finger other(*this, 1);
    finger.Land(ToScreen(Reel(1)->object->Position()));
    other.Land(ToScreen(Reel(2)->object->Position()));
    Step();
    finger.Lift();
    other.Lift();
    Wait(1);
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_EQ(CountTraced("sound", "slots#shrink"), 0);
    EXPECT_TRUE(WaitForTrace("clear CompsognathusGame1", 10));
    EXPECT_EQ(clears, 1);
}

TEST_F(SlotsTest, TheIdleHintComesAfterFiveQuietSecondsWithTheArrowOnlyTheFirstTime) {
    EXPECT_TRUE(WaitForTrace("noTouch", 12));
    EXPECT_NEAR(Since(), 11, 0.1);
    const Ref<SpriteView> arrow = game->_arrowSRr;
    EXPECT_TRUE(arrow->object->IsActive());
    EXPECT_NEAR(arrow->object->Position().x, Reel(1)->object->Position().x, 0.5);
    Wait(0.35);
    EXPECT_GT(arrow->Size().y, 170) << "it swells";
    EXPECT_EQ(arrow->Size().x, 128);
    EXPECT_EQ(CountTraced("anim", "drisk 2 loop"), 1);

    // A press ends it; the watch starts again at the release.
    const Vec2 reel = ToScreen(Reel(1)->object->Position());
    finger.Down(reel);
    EXPECT_FALSE(arrow->object->IsActive());
    EXPECT_FALSE(game->IsShowingGuide());
    Wait(6);
    EXPECT_EQ(CountTraced("sound", "noTouch"), 1) << "no hint while the finger is down";
    finger.Up();
    Wait(5.1);
    EXPECT_EQ(CountTraced("sound", "noTouch"), 2);
    EXPECT_FALSE(arrow->object->IsActive()) << "the arrow shows once";
    EXPECT_EQ(CountTraced("anim", "drisk 2 loop"), 2);
    Wait(8);
    EXPECT_EQ(CountTraced("sound", "noTouch"), 3) << "the voice repeats every eight seconds";
}

}  // namespace
