#include <fmt/core.h>

#include "islands/microraptor/MicroraptorTest.h"
#include "playtest/harness/Census.h"

namespace {

using namespace Tovan::Dino::Microraptor;

// In simulated seconds.
constexpr double SETTLED = 60;
constexpr double IDLE = 10 * 60;
/// Several copies of the map go by in it at the base speed.
constexpr double WINDOW = 2 * 60;
/// Insect kinds are drawn anew for each copy and the cloud layers turn out of step with the map, so the fullest
/// moment of a window differs by a few objects: less than one sky item. A copy left behind is 55 items.
constexpr int OBJECTS_WOBBLE = 8;

/// The sky lanes while nobody touches, with the Microraptor out of every lane so that nothing ends the game: the sky
/// runs on, and copy after copy of the map scrolls up past the screen.
class LanesIdleTest : public MicroraptorTest {
protected:
    LanesIdleTest() { framesPerSecond = 20; }

    /// Taken every frame, since a copy of the map lives only for a few seconds at its fullest.
    Census PeakOver(double seconds) {
        Census peak = Census::Take();
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            Step();
            peak = peak.Peak(Census::Take());
        }
        return peak;
    }
};

TEST_F(LanesIdleTest, TenMinutesOfSkyLeaveEveryCountLevel) {
    const Ref<MicroraptorGame2> game = EnterLanes();
    ASSERT_TRUE(WaitUntil([&] { return game->IsPlaying(); }, 5));
    game->micro->object->SetX(-1000);

    Wait(SETTLED);
    Census early = PeakOver(WINDOW);
    early.objects += OBJECTS_WOBBLE;
    Wait(IDLE - SETTLED - 2 * WINDOW);
    const Census late = PeakOver(WINDOW);

    ASSERT_TRUE(game->IsPlaying());
    EXPECT_EQ(game->Count(), 0) << "the Microraptor met something";
    EXPECT_TRUE(early.Covers(late)) << fmt::format("in minutes 1 to 3, with some slack, {}; in minutes 8 to 10 {}",
                                                   early.Text(), late.Text());
    // Enough for the copy in view and the one made ahead of it, and the rows that have just left at the top.
    EXPECT_LT(game->Items().size(), 2 * game->mapMaker->itemObjList.size());
}

}  // namespace
