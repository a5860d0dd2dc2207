/*
 * Drags jigsaw pieces from the strip to the board and checks fitting, refusal, the idle hint and
 * the ending. The constructor enters the game, takes its current board and counts clears. A piece
 * that fits leaves the piece list and its slot's picture is shown, so list size and slot
 * visibility together tell the outcome of a drag. Tests that drag first wait until play has begun.
 */
#include "engine/graphics/SpriteView.h"
#include "islands/velociraptor/VelociraptorTest.h"
#include "playtest/harness/Finger.h"

namespace {

/// Play begins 1.2 s after the jigsaw starts to slide in, and the hint comes after 6 s without a drag.
class JigsawTest : public VelociraptorTest {
protected:
    static constexpr double PLAY = 1.2;
    static constexpr double IDLE = 6;

    JigsawTest() : game(EnterJigsaw()), board(game->CurrentJigsaw()) {
        game->onClear.Listen(game, [this] { ++clears; });
    }

    // The index counts the pieces still in the strip, so it names another piece once an earlier
    // one has been fitted.
    Ref<VelociraptorGame1_piece> Piece(int index) const { return board->PieceList().at(index); }
    Ref<Collider> SlotOf(Ref<VelociraptorGame1_piece> piece) const { return board->SlotOf(piece); }
    // The first slot that is not the piece's own, for a drag that must be refused.
    Ref<Collider> OtherSlot(Ref<VelociraptorGame1_piece> piece) const {
        for (const Ref<Collider>& slot : board->_lineColiders) {
            if (slot != SlotOf(piece)) return slot;
        }
        return nullptr;
    }
    // The movable part is what follows the finger; the piece's own object keeps its place in the
    // strip.
    void DragTo(Ref<VelociraptorGame1_piece> piece, Vec2 to) {
        finger.Drag(ToScreen(MiddleOf(piece->_movablePieceTr)), ToScreen(to), 0.5);
    }
    bool IsShown(Ref<Collider> slot) const { return slot->GetComponent<SpriteView>()->IsEnabled(); }
    /// Fits every piece but the last `left`.
    void FitAllBut(int left) {
        while (std::ssize(board->PieceList()) > left) DragTo(Piece(0), SlotOf(Piece(0))->object->Position());
    }

    // Declared before board, because members are initialised in this order and board is read from
    // game.
    Ref<VelociraptorGame1> game;
    Ref<VelociraptorGame1_jigsaw> board;
    int clears = 0;
};

TEST_F(JigsawTest, EveryBoardDealsItsPiecesIntoTheStripInSomeOrderTilted) {
    ASSERT_EQ(board->PieceList().size(), 6u);
    // A set drops duplicates, so six names at the end mean that no two pieces are alike.
    std::set<std::string> names;
    for (const Ref<VelociraptorGame1_piece>& piece : board->PieceList()) {
        EXPECT_EQ(piece->object->Parent(), board->_contents);
        EXPECT_LE(std::abs(piece->object->Child(0)->LocalRotation()), VelociraptorGame1_piece::MAX_TILT);
        ASSERT_TRUE(SlotOf(piece)) << "each piece has a slot of its name";
        EXPECT_FALSE(IsShown(SlotOf(piece)));
        names.insert(piece->_movablePieceTr->Name());
    }
    EXPECT_EQ(names.size(), 6u);
    int shown = 0;
    // Each bool adds 0 or 1, which counts the active boards.
    for (const Ref<VelociraptorGame1_jigsaw>& other : game->_jigsaws) shown += other->object->IsActive();
    EXPECT_EQ(shown, 1) << "one board alone is drawn";
}

TEST_F(JigsawTest, APieceFitsOnlyItsOwnSlotAndOtherwiseGoesHomeWithABoing) {
    Wait(PLAY);
    const Ref<VelociraptorGame1_piece> piece = Piece(0);
    const Vec2 home = piece->_movablePieceTr->Position();

    DragTo(piece, OtherSlot(piece)->object->Position());
    EXPECT_EQ(CountTraced("sound", "board#wrong"), 1);
    EXPECT_EQ(piece->_movablePieceTr->Position(), home);
    EXPECT_EQ(board->PieceList().size(), 6u);

    // Far from its slot, beyond the board: nothing overlaps
    DragTo(piece, {120, 120});
    EXPECT_EQ(CountTraced("sound", "board#wrong"), 2);

    // Half over its slot and half over a neighbour: its own wins.
    const Ref<Collider> slot = SlotOf(piece);
    DragTo(piece, slot->object->Position() + Vec2(90, 60));
    EXPECT_TRUE(IsShown(slot));
    EXPECT_EQ(board->PieceList().size(), 5u);
    // The list is shorter at once, but the object goes with the next frame, after which the
    // reference tests false.
    Step();
    EXPECT_FALSE(piece) << "a fitted piece leaves the strip";
    EXPECT_EQ(CountTraced("sound", "board#wrong"), 2);

    Tap(ToScreen({150, 100}));
    EXPECT_EQ(CountTraced("sound", "eff_click"), 1) << "the clearing answers a touch that meets no piece";
}

TEST_F(JigsawTest, AHeldPieceStaysFiftyUnitsInsideTheScreen) {
    Wait(PLAY);
    const Ref<VelociraptorGame1_piece> piece = Piece(0);
    finger.Down(ToScreen(MiddleOf(piece->_movablePieceTr)));
    // Two opposite corners cover the four edges. On a 1280 by 720 screen, (-200, 900) is held at
    // (50, 670) and (1500, -100) at (1230, 50).
    for (const Vec2 beyond : {Vec2(-200, 900), Vec2(1500, -100)}) {
        finger.MoveTo(ToScreen(beyond), 0.3);
        Step();
        const Vec2 at = piece->_movablePieceTr->Position();
        EXPECT_NEAR(at.x, beyond.x < 0 ? 50 : 1230, 0.01);
        EXPECT_NEAR(at.y, beyond.y < 0 ? 50 : 670, 0.01);
    }
    finger.Up();
    // Let go away from its slot, the movable part is back at its place within the piece.
    EXPECT_NEAR(piece->_movablePieceTr->LocalPosition().x, 0, 0.01);
}

TEST_F(JigsawTest, TheHintPulsesEachPieceInStripOrderAndStopsAtTheNextPress) {
    // The idle time counts from the start of play: nothing at 6.9 s, the hint by 7.3 s.
    Wait(PLAY + IDLE - 0.3);
    EXPECT_FALSE(board->IsPlayWaveEffect);
    Wait(0.4);
    ASSERT_TRUE(board->IsPlayWaveEffect);
    EXPECT_EQ(CountTraced("sound", "jigsaw#noTouch"), 1);
    EXPECT_TRUE(game->dragHint->IsActive()) << "a finger carries the first piece to its place";
    // The pulse is now 0.3 to 0.4 s old, short of the second piece's turn at 0.5 s; the next wait
    // takes it past that.
    Wait(0.3);
    EXPECT_GT(Piece(0)->object->LocalScale().x, 1.01f);
    EXPECT_EQ(Piece(1)->object->LocalScale().x, 1) << "the next waits its half second";
    Wait(0.5);
    EXPECT_GT(Piece(1)->object->LocalScale().x, 1.01f);

    // A wrong slot is chosen on purpose, so that the piece stays in the strip and the scale of all
    // six can be checked.
    DragTo(Piece(2), OtherSlot(Piece(2))->object->Position());
    EXPECT_FALSE(board->IsPlayWaveEffect);
    EXPECT_FALSE(game->dragHint->IsActive());
    for (const Ref<VelociraptorGame1_piece>& piece : board->PieceList()) EXPECT_EQ(piece->object->LocalScale().x, 1);
    Wait(IDLE - 0.3);
    EXPECT_FALSE(board->IsPlayWaveEffect) << "the idle clock runs from the release";
    Wait(0.4);
    EXPECT_TRUE(board->IsPlayWaveEffect);
    EXPECT_EQ(CountTraced("sound", "jigsaw#noTouch"), 2);
}

TEST_F(JigsawTest, TheLastPieceRevealsTheVelociraptorAndClearsOnceAfterSixAndAHalfSeconds) {
    Wait(PLAY);
    FitAllBut(2);
    // The last two, by two fingers in the same frame
    Finger other(*this, 1);
    // Both are taken before either is fitted, since the second index would no longer be valid
    // after the first fit.
    const Ref<VelociraptorGame1_piece> a = Piece(0), b = Piece(1);
    finger.Land(ToScreen(MiddleOf(a->_movablePieceTr)));
    other.Land(ToScreen(MiddleOf(b->_movablePieceTr)));
    Step();
    finger.Slide(ToScreen(SlotOf(a)->object->Position()));
    other.Slide(ToScreen(SlotOf(b)->object->Position()));
    Step();
    // Both lifts share one step, so the list goes from two to none without a frame at one. The
    // ending must still start a single time.
    finger.Lift();
    other.Lift();
    Step();
    const double last = Time::Now();
    EXPECT_TRUE(board->PieceList().empty());

    EXPECT_TRUE(WaitForTrace("jigsaw#remove", 2));
    // The three times run from the same moment: removal at 1.5 s, the ending 2 s later and the
    // clear 3 s after that.
    EXPECT_NEAR(Time::Now() - last, 1.5, 0.05);
    EXPECT_TRUE(WaitForTrace("board#ending", 4));
    EXPECT_NEAR(Time::Now() - last, 3.5, 0.05);
    EXPECT_NEAR(board->_raptorSkleAni->object->Position().x, 640, 1) << "carried aside with the clearing";
    EXPECT_TRUE(WaitForTrace("clear VelociraptorGame1", 4));
    EXPECT_NEAR(Time::Now() - last, 6.5, 0.05);
    // Leaves time for a second clear to show itself, if there were one.
    Wait(2);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(CountTraced("sound", "noTouch"), 0) << "no hint in the ending";
}

}  // namespace
