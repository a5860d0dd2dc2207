/*
 * Plays the carving game with a simulated finger and checks what the game reports and which sounds
 * and endings it traces. The fixture enters the game as it is constructed; a test then waits for
 * the tracing stage, or traces the whole ring to reach the block, before it touches either.
 * Expected durations are read from the game's own tuning data and compared in game time.
 */
#include "engine/graphics/SpriteView.h"
#include "islands/therizinosaurus/TherizinosaurusTest.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2_cutting.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2_drawLine.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2_therizino.h"

namespace {

using Line = TherizinosaurusGame2_drawLine;

class CarvingTest : public TherizinosaurusTest {
protected:
    CarvingTest() : game(Enter<TherizinosaurusGame2>()) {}

    // Gives the game up to 5 s to start before its line is read. EXPECT is used because
    // GoogleTest's ASSERT macros cannot leave a function that returns a value, so a timeout is
    // recorded and the test goes on.
    Ref<Line> WaitForTracing() {
        EXPECT_TRUE(WaitUntil([&] { return game->IsStarted(); }, 5));
        return game->CurrentLine();
    }
    /// A point on the ray from the centre at that angle, clockwise from straight up.
    Vec2 AtAngle(const Ref<Line>& line, float degrees, float radius = 120) const {
        // Sine goes to x and cosine to y, so that 0 degrees gives (0, 1), straight up, and 90
        // gives (1, 0), to the right. At the default radius, 90 degrees is the point 120 to the
        // right of the centre.
        const float radians = Radians(degrees);
        return line->Centre() + radius * Vec2(std::sin(radians), std::cos(radians));
    }
    // Both ends are included: 1 to 6 visits six dots. The finger must be down already, and the
    // step after each move gives the game a frame to take that dot before the next.
    void Trace(const Ref<Line>& line, int fromDot, int toDot) {
        for (int dot = fromDot; dot <= toDot; ++dot) {
            finger.MoveTo(ToScreen(line->DotPosition(dot)), 0.1);
            Step();
        }
    }
    Ref<TherizinosaurusGame2_cutting> WaitForBlock() {
        const Ref<Line> line = WaitForTracing();
        finger.Down(ToScreen(line->DotPosition(0) + Vec2(4, 0)));
        Trace(line, 1, line->DotCount() - 1);
        finger.Up();
        // The game had already started once for the tracing, so IsStarted alone could not tell the
        // two stages apart; the stage alone could be reached before its play begins.
        EXPECT_TRUE(WaitUntil([&] { return game->Stage() == eTherizinoGame2_stage::Stage2 && game->IsStarted(); }, 20));
        return game->CurrentBlock();
    }

    Ref<TherizinosaurusGame2> game;
};

TEST_F(CarvingTest, TheAngleGrowsClockwiseFromStraightUp) {
    // Straight up reads 360, not 0, while a hair to the right of it reads almost nothing:
    // atan(0.01) is about 0.57 degrees. The angle therefore jumps at the top of the ring.
    const struct {
        Vec2 direction;
        float angle;
    } cases[] = {{{0.01f, 1}, 0.57f}, {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270}, {{0, 1}, 360}};
    for (const auto& [direction, angle] : cases)
        EXPECT_NEAR(Line::CalculateAngle(glm::normalize(direction)), angle, 0.01f) << direction.x;
}

TEST_F(CarvingTest, DraggingRoundLightsTheDotsInOrderAndTheLogOrTreeColoursThem) {
    const Ref<Line> line = WaitForTracing();
    const Color dots = game->Material() == eTherizinoGame2_stage1_sculpture::Log ? Color::FromBytes(255, 242, 0)
                                                                                 : Color::FromBytes(255, 35, 110);
    EXPECT_EQ(line->_dotColliderRoot->Child(3)->GetComponent<SpriteView>()->color, dots);

    finger.Down(ToScreen(AtAngle(line, 359)));  // just left of the top: too far on
    Step(3);
    // -1 means that no dot is reached. The press is held for three frames, so a late answer would
    // show too.
    EXPECT_EQ(line->ReachedDot(), -1);
    // The finger stays down: a refused press can still be moved to the start and begin the trace
    // there.
    finger.MoveTo(ToScreen(line->DotPosition(0) + Vec2(4, 0)));
    Step();
    EXPECT_NE(line->ReachedDot(), -1);
    Trace(line, 1, 6);
    EXPECT_EQ(line->ReachedDot(), 6);
    finger.Up();
    Step();
    EXPECT_EQ(line->handleImageObj->Position(), line->DotPosition(7)) << "the handle shows at the next dot";

    // Resumes at the dot after the last one lit, where the handle now waits. The drawing then ends
    // at the last dot, before the finger is lifted.
    finger.Down(ToScreen(line->DotPosition(7)));
    Trace(line, 7, line->DotCount() - 1);
    EXPECT_FALSE(line->IsDrawing());
    EXPECT_TRUE(WaitForTrace("carving#magic", 2));
    EXPECT_TRUE(WaitForTrace("carving#ending.0", 5));
}

TEST_F(CarvingTest, AFingerThatRunsAheadLeavesTheTraceWhereItCanStillBeFinished) {
    const Ref<Line> line = WaitForTracing();
    // Pressed on the handle and pulled at once to dot 4: within the angle that is taken, but a jump of five dots
    // from none, more than the two that are allowed.
    line->safetyDrawAngle = 90;
    finger.Down(ToScreen(line->DotPosition(0)));
    finger.MoveTo(ToScreen(line->DotPosition(4)));
    Step(3);
    EXPECT_EQ(line->ReachedDot(), -1);
    EXPECT_EQ(line->MovingAngle(), 0) << "the angle waits for a dot";
    // Still the same press, brought back to the start, so recovery needs no second touch.
    finger.MoveTo(ToScreen(line->DotPosition(0) + Vec2(4, 0)), 0.2);
    Trace(line, 1, line->DotCount() - 1);
    EXPECT_FALSE(line->IsDrawing()) << "finished from where the handle was";
}

TEST_F(CarvingTest, TheBlockChangesAtItsTapCountsAndBreaksAtTheLast) {
    const Ref<TherizinosaurusGame2_cutting> block = WaitForBlock();
    const bool isIce = game->Block() == eTherizinoGame2_stage2_sculpture::Ice;
    EXPECT_EQ(CountTraced("sound", isIce ? "carving#narr.3" : "carving#narr.2"), 1);
    EXPECT_TRUE(WaitForTrace(isIce ? "carving#narr.3" : "carving#narr.2", 0));
    const std::vector<int>& counts = game->_gameData->_touchCountEventIdxs;
    // Fatal on a mismatch, because the nine taps and the list of looks below are worked out from
    // these counts.
    ASSERT_EQ(counts, std::vector<int>({3, 6, 9}));
    std::vector<std::string> looks;
    double broken = 0;
    for (int tap = 1; tap <= 9; ++tap) {
        Tap(block->object);
        // Noted straight after the tap and before the 0.3 s wait, so that the durations below run
        // from the break itself. Zero stands for not broken yet.
        if (block->IsBroken() && broken == 0) broken = Time::Now();
        Wait(0.3);
        looks.push_back(block->ShownLook()->Name());
    }
    // Taps 1 and 2 keep look0, the third brings look1 and the sixth look2. The ninth breaks the
    // block without a further look.
    EXPECT_EQ(looks, std::vector<std::string>(
                         {"look0", "look0", "look1", "look1", "look1", "look2", "look2", "look2", "look2"}));
    EXPECT_TRUE(block->IsBroken());
    EXPECT_EQ(CountTraced("sound", isIce ? "block#ice" : "block#stone"), 9);
    Tap(block->object);
    EXPECT_EQ(block->Taps(), 9) << "a broken block takes no more taps";

    const auto& tuning = *game->_gameData;
    // The clock is read when the wait ends, so the 0.3 s and the extra tap above are part of the
    // measured span.
    EXPECT_NEAR(SecondsUntil("carving#magic", broken), tuning._fadeOutDrawLineTime, 0.05);
    // Turns the span back into a point in time: a break at 20 s with the ending 3 s later gives
    // 23, from which the next duration is measured.
    const double celebrated = broken + SecondsUntil("carving#ending.1", broken);
    EXPECT_NEAR(SecondsUntil("clear TherizinosaurusGame2", celebrated), tuning._therizinoHappyDuration, 0.05);
    EXPECT_EQ(clears, 1);
}

TEST_F(CarvingTest, AnIdleChildIsBeckonedAndAskedOnceAndTheBlockPulsesUntilTouched) {
    const Ref<TherizinosaurusGame2_cutting> block = WaitForBlock();
    Wait(game->_gameData->_gameNoActionDelay + 0.5);
    EXPECT_TRUE(game->_therizino->IsVictory());
    EXPECT_TRUE(game->IsAsking());
    EXPECT_TRUE(game->IsPulsing());
    // Now 9.5 s past the delay: the voices at 0 and 8 s have been heard, and the one at 16 s is
    // still to come.
    Wait(9);
    EXPECT_EQ(CountTraced("sound", "carving#noTouch"), 2) << "one voice, every 8 s";

    Tap(ToScreen({1000, 600}));  // the background answers but does not count
    EXPECT_TRUE(game->IsAsking());
    // Pressed but not yet lifted, so the press itself has to end the asking and the pulse and put
    // the scale back to exactly 1.
    finger.Down(ToScreen(MiddleOf(block->object)));
    Step();
    EXPECT_FALSE(game->IsAsking());
    EXPECT_FALSE(game->IsPulsing());
    EXPECT_EQ(block->object->LocalScale(), Vec2(1));
    EXPECT_FALSE(game->_therizino->IsVictory());
    finger.Up();
}

}  // namespace
