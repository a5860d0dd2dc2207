#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "engine/scene/Scenes.h"
#include "playtest/fixture/GameTest.h"
#include "playtest/harness/Census.h"
#include "playtest/harness/Journey.h"
#include "shell/SceneController.h"
#include "shell/stages/PopUpPanel.h"

using testing::IsEmpty;

namespace {

// In simulated seconds.

/// First uses, hints that come every few seconds and pictures that load late have settled by then.
constexpr double SETTLED = 60;
constexpr double IDLE = 10 * 60;
/// Long enough to see every repeating hint at its peak.
constexpr double WINDOW = 2 * 60;
/// Between the three windows of the idle minutes: the first, the middle and the last.
constexpr double GAP = (IDLE - SETTLED - 3 * WINDOW) / 2;
constexpr double STAGE_WAIT = 60;
constexpr int TRIPS = 20;
/// The trips before this one fill caches and make the singletons that last.
constexpr int FIRST_COUNTED_TRIP = 3;

/// Nothing happens on the screen, and the clock runs at a low frame rate to make the minutes cheap.
class LevelTest : public GameTest {
protected:
    LevelTest() { framesPerSecond = 20; }

    /// The least and the most of each count over so many seconds, or none if the scene or its stage changes
    /// meanwhile.
    std::optional<CensusRange> IdleRange(double seconds, const std::string& stage) {
        const std::string scene = Scenes::Current();
        CensusRange range{Census::Take()};
        for (int second = 0; second < seconds; ++second) {
            Wait(1);
            if (Scenes::Current() != scene || solver.CurrentStage() != stage) return std::nullopt;
            range.Add(Census::Take());
        }
        return range;
    }

    bool AwaitStage(const std::string& scene) {
        return WaitUntil([&] { return Scenes::Current() != scene || !solver.CurrentStage().empty(); }, STAGE_WAIT) &&
               Scenes::Current() == scene;
    }

    /// From the main scene, by the carousel, into the island and back home through the pause popup.
    void Trip(const std::string& island) {
        solver.destination = island;
        ASSERT_TRUE(solver.Solve([] { return Scenes::Current() != SceneController::MAIN_SCENE; }) ||
                    Scenes::Current() != SceneController::MAIN_SCENE);
        ASSERT_TRUE(WaitUntil([&] { return Scenes::Current() == island; }, STAGE_WAIT)) << "never got to " << island;
        Wait(3);
        PressBack();
        const auto popup = World::FindComponent<PopUpPanel>();
        ASSERT_TRUE(popup && popup->isShowingPopUp) << "the back key brings no popup in " << island;
        Wait(1);
        Tap(popup->yesButton->object);
        ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == SceneController::MAIN_SCENE; }, STAGE_WAIT))
            << "the popup does not lead home from " << island;
    }
};

TEST_F(LevelTest, TenIdleMinutesInEveryStageLeaveEveryCountLevel) {
    int idled = 0;
    for (const std::string& scene : PlayableScenes()) {
        Restart();
        OpenScene(scene);
        while (AwaitStage(scene)) {
            const std::string stage = solver.CurrentStage();
            std::optional<CensusRange> early, middle, late;
            if (IdleRange(SETTLED, stage)) early = IdleRange(WINDOW, stage);
            if (early && IdleRange(GAP, stage)) middle = IdleRange(WINDOW, stage);
            if (middle && IdleRange(GAP, stage)) late = IdleRange(WINDOW, stage);
            if (late) {
                ++idled;
                std::vector<std::string> growing;
                std::ranges::set_intersection(middle->Risen(*early), late->Risen(*middle), std::back_inserter(growing));
                EXPECT_THAT(growing, IsEmpty())
                    << fmt::format("{} in {}: in minutes 1 to 3 {}; in minutes 4.5 to 6.5 {}; in minutes 8 to 10 {}",
                                   stage, scene, early->Text(), middle->Text(), late->Text());
            }
            if (!solver.Solve([&] { return Scenes::Current() != scene; })) break;
        }
    }
    EXPECT_GT(idled, 0) << "no stage stays while nothing happens";
}

TEST_F(LevelTest, TwentyTripsToTheIslandsAndBackLeaveEveryCountLevel) {
    const std::vector<std::string> islands = IslandScenes();
    ASSERT_FALSE(islands.empty());
    OpenScene(SceneController::MAIN_SCENE);
    ASSERT_EQ(Scenes::Current(), SceneController::MAIN_SCENE);

    std::optional<Census> first;
    for (int trip = 1; trip <= TRIPS; ++trip) {
        const std::string& island = islands[trip % islands.size()];
        ASSERT_NO_FATAL_FAILURE(Trip(island)) << "trip " << trip;
        Wait(SETTLED / 4);
        Census peak = Census::Take();
        for (int second = 0; second < 10; ++second) {
            Wait(1);
            peak = peak.Peak(Census::Take());
        }
        if (trip == FIRST_COUNTED_TRIP) first = peak;
        if (trip == TRIPS) {
            EXPECT_TRUE(first->Covers(peak)) << fmt::format("after trip {}: {}; after trip {}: {}", FIRST_COUNTED_TRIP,
                                                            first->Text(), TRIPS, peak.Text());
        }
    }
}

}  // namespace
