/*
 * Walks the Mussaurus through one known maze with taps and swipes, and checks its cell, the
 * scroll, the sounds and the clear event. The constructor restarts with one seed after another
 * until the first maze is drawn, because the cells named in the tests fit that maze alone. Each
 * move is followed by a wait for the walk to end, so that the next touch starts from a settled
 * cell. Cells are written as column and row, with rows counted downward.
 */
#include "islands/mussaurus/MussaurusTest.h"
#include "islands/mussaurus/maze/MussaurusGame2_item.h"
#include "islands/mussaurus/maze/MussaurusGame2_mus.h"

namespace {

using namespace Tovan::Dino::Mussaurus;

// The first maze, whose way out is
//   row 0: 4 1 0 0 0 0 1 1 1 1 1
//   row 1: 1 1 1 0 0 0 1 0 1 0 5
//   row 2: 1 0 1 0 1 1 1 0 1 0 1
//   row 3: 1 0 1 0 1 0 0 0 1 1 1
//   row 4: 5 1 1 1 1 0 0 0 0 0 3
constexpr Vec2 WAY_OUT[] = {{1, 0}, {1, 1}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2},  {5, 2},
                            {6, 2}, {6, 1}, {6, 0}, {7, 0}, {8, 0}, {8, 1}, {8, 2}, {8, 3}, {9, 3}, {10, 3}, {10, 4}};

class MazeTest : public MussaurusTest {
protected:
    MazeTest() {
        // The seed that draws the first maze.
        for (uint64_t seed = 1; OpenWithSeed(seed) != 0; ++seed) {
        }
        // Listens only after the search, since each seed tried replaces the game.
        game->onClear.Listen(game, [this] { ++clears; });
        Wait(1.1);
    }

    // Restarts with the seed before the scene is opened, as the maze is already drawn when the
    // game is entered.
    int OpenWithSeed(uint64_t seed) {
        Restart(seed);
        Open();
        game = EnterMaze();
        return game->MazeIndex();
    }
    Ref<MussaurusGame2_item> Cell(Vec2 at) const {
        return game->GetItem(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    void TapCell(Vec2 at) {
        Tap(Cell(at)->object);
        Settle();
    }
    /// Swipes from the Mussaurus by that much, on the screen.
    void Swipe(Vec2 by) {
        // The swipe is given in world units, where y points up, while rows count downward: a swipe
        // of (0, -120) leads from row 0 to row 1.
        const Vec2 from = game->mus->object->Position();
        finger.Drag(ToScreen(from), ToScreen(from + by), 0.2);
        Settle();
    }
    // Returns at once when nothing walks, so it also serves touches that are meant to move
    // nothing.
    void Settle() {
        ASSERT_TRUE(WaitUntil([this] { return !game->mus->IsMove; }, 5));
    }
    float MazeX() const { return game->_maze->LocalPosition().x; }

    Ref<MussaurusGame2> game;
    int clears = 0;
};

TEST_F(MazeTest, SwipesStepOneCellAndShortOrBlockedOnesDoNothing) {
    ASSERT_TRUE(game->IsPlaying());
    Swipe({0, 120});   // up, out of the maze
    Swipe({-120, 0});  // left, out of the maze
    Swipe({0, -40});   // too short to go down
    EXPECT_EQ(game->CurCoord(), Vec2(0, 0));
    EXPECT_EQ(CountTraced("sound", "maze/mus#walk"), 0);
    EXPECT_EQ(CountTraced("sound", "eff_click"), 0);
    Tap(ToScreen({150, 400}));  // the nest, beside the maze
    EXPECT_EQ(CountTraced("sound", "eff_click"), 1) << "a touch beside the maze gets its mark";

    // The distance needed differs by direction: 12 to the right is enough here, while 40 downward
    // was too short above.
    Swipe({12, 4});  // a little to the right is enough
    EXPECT_EQ(game->CurCoord(), Vec2(1, 0));
    Swipe({0, -120});
    EXPECT_EQ(game->CurCoord(), Vec2(1, 1));
    EXPECT_TRUE(Cell({1, 1})->Die()) << "eaten on the way";
    // An eaten vegetable is marked as dead first and turns into a footprint only after a while.
    Wait(1.2);
    EXPECT_EQ(Cell({1, 1})->ItemType(), EMussaurusGame2_itemType::FootPrint);
}

TEST_F(MazeTest, ATapStepsTowardACellInAnOpenLineAndNowhereElse) {
    // Column 0 is open in rows 1 to 3, so the far cell counts as reachable, yet one tap moves one
    // cell only.
    TapCell({0, 3});  // down the open column: one step towards it
    EXPECT_EQ(game->CurCoord(), Vec2(0, 1));
    TapCell({0, 1});  // its own cell
    TapCell({1, 2});  // aslant
    TapCell({2, 1});  // along its row: one step towards it
    EXPECT_EQ(game->CurCoord(), Vec2(1, 1));
    TapCell({5, 1});  // behind the meat at (3, 1)
    EXPECT_EQ(game->CurCoord(), Vec2(1, 1));
}

TEST_F(MazeTest, MeatWithinReachIsWalkedIntoAndBackAndFartherMeatOnlyShakes) {
    TapCell({3, 0});  // two cells away
    EXPECT_EQ(CountTraced("sound", "maze#touchMeat"), 1);
    EXPECT_EQ(CountTraced("sound", "maze/mus#walk"), 0);

    TapCell({1, 0});
    // The meat lies right beside (1, 0), so the Mussaurus walks into it and returns, and the
    // coordinate ends where it was.
    TapCell({2, 0});
    EXPECT_EQ(game->CurCoord(), Vec2(1, 0)) << "back where it came from";
    EXPECT_EQ(game->mus->object->Position(), Cell({1, 0})->object->Position());
    EXPECT_EQ(CountTraced("sound", "maze/mus#meat"), 1);
    EXPECT_EQ(CountTraced("anim", "mus/body 5 once"), 1);
    EXPECT_EQ(Cell({2, 0})->ItemType(), EMussaurusGame2_itemType::Negative) << "the meat stays";
}

TEST_F(MazeTest, TheMazeScrollsOnColumnSixAndBackOnColumnFour) {
    // The first 12 steps end on (6, 2), the first cell of the way in column 6.
    for (const Vec2 step : std::span(WAY_OUT).first(12)) TapCell(step);
    EXPECT_EQ(game->CurCoord(), Vec2(6, 2));
    EXPECT_EQ(MazeX(), 193);
    // Column 5 keeps the scroll as it is. The gap between the two scroll columns stops the maze
    // from jumping when the Mussaurus steps to and fro.
    TapCell({5, 2});
    EXPECT_EQ(MazeX(), 193);
    TapCell({4, 2});
    EXPECT_EQ(MazeX(), 1083);
    TapCell({5, 2});
    TapCell({6, 2});
    EXPECT_EQ(MazeX(), 193);
}

TEST_F(MazeTest, TheGateEndsTheGameOnceWithADance) {
    // Stops one cell before the gate. The last step is tapped by hand, so that the arrival can be
    // timed from the moment play ends.
    for (const Vec2 step : std::span(WAY_OUT).first(std::size(WAY_OUT) - 1)) TapCell(step);
    Tap(Cell({10, 4})->object);
    ASSERT_TRUE(WaitUntil([this] { return !game->IsPlaying(); }, 2));
    const double arrived = Time::Now();
    // The coordinate checked below stays at the gate, (10, 4), which shows that this tap moved
    // nothing.
    Tap(Cell({10, 3})->object);  // locked
    EXPECT_TRUE(WaitUntil([this] { return clears > 0; }, 6));
    EXPECT_NEAR(Time::Now() - arrived, 0.5 + 3.5, 0.1);
    EXPECT_EQ(game->CurCoord(), Vec2(10, 4));
    EXPECT_EQ(CountTraced("anim", "mus/body 6 loop"), 1);
    Wait(1);
    EXPECT_EQ(clears, 1);
}

TEST_F(MazeTest, IdleItRearsUpAndTheVegetablesInReachPulseUntilATouch) {
    // The hint has to start between 5.7 and 6.1 seconds after the maze has slid in.
    Wait(5.7);
    EXPECT_FALSE(game->IsHinting());
    Wait(0.4);
    ASSERT_TRUE(game->IsHinting());
    EXPECT_TRUE(game->mus->Victory);
    // From (0, 0) the row is open only as far as (1, 0), as meat follows at (2, 0). The cell (4,
    // 2) holds a vegetable too, but lies in neither the row nor the column.
    EXPECT_GT(Cell({1, 0})->object->LocalScale().x, 1.01f) << "a vegetable in its row";
    EXPECT_GT(Cell({0, 3})->object->LocalScale().x, 1.01f) << "and in its column";
    EXPECT_EQ(Cell({4, 2})->object->LocalScale().x, 1) << "out of the lines";
    EXPECT_EQ(game->hintHand->Position(), Cell({1, 0})->object->Position()) << "a hand taps the way to food";
    EXPECT_EQ(CountTraced("sound", "maze#noTouch"), 1);
    Wait(1);
    EXPECT_EQ(CountTraced("sound", "maze#hint"), 2);

    TapCell({1, 2});  // moves nothing, but is a touch
    EXPECT_FALSE(game->IsHinting());
    EXPECT_FALSE(game->hintHand->IsActive());
    EXPECT_EQ(Cell({1, 0})->object->LocalScale(), Vec2(1));
    Wait(8);
    // The voice comes once for each idle spell, unlike the chime, which had already come twice in
    // the first.
    EXPECT_EQ(CountTraced("sound", "maze#noTouch"), 2) << "idle again: one voice";
}

}  // namespace
