/*
 * Runs one test over a table of the island's stages, opening the scene afresh for each. Back
 * pauses the game behind a pop-up, a second back lets it run on, and a third with a yes leads to
 * the main scene. The entries lean on the Enter helpers, which clear the earlier stages at once.
 */
#include "engine/scene/Scenes.h"
#include "foundation/util/Util.h"
#include "islands/mussaurus/MussaurusTest.h"
#include "shell/SceneController.h"
#include "shell/stages/PopUpPanel.h"

using namespace Tovan;

namespace {

class IslandStagesTest : public MussaurusTest {
protected:
    /// Each stage of the island, reached as the one before it clears.
    const std::vector<std::pair<std::string, std::function<void()>>> stages = {
        {"opening", [] {}},
        {"leaves", [this] { EnterLeaves(); }},
        {"maze", [this] { EnterMaze(); }},
        {"house", [this] { EnterHouse(); }},
        {"ending", [this] { EnterHouse()->Clear(); }},
    };

    bool IsPaused() const { return manager->popUpPanel->isShowingPopUp && Time::Scale() == 0; }
};

TEST_F(IslandStagesTest, EveryStageStandsStillInThePauseGoesOnAfterItAndCanGoHome) {
    for (const auto& [stage, enter] : stages) {
        SCOPED_TRACE(stage);
        Restart();
        Open();
        enter();
        Wait(2.5);

        PressBack();
        ASSERT_TRUE(IsPaused());
        // Wait still returns while the time scale is 0, so it cannot be counting the game time
        // that is compared here.
        const double paused = Time::Now();
        Wait(2);
        EXPECT_EQ(Time::Now(), paused) << "game time stands still";
        EXPECT_EQ(Scenes::Current(), "Mussaurus");

        PressBack();
        EXPECT_FALSE(IsPaused());
        Wait(1);
        EXPECT_NEAR(Time::Now() - paused, 1, 0.05);

        PressBack();
        Tap(Find("yes"));
        EXPECT_TRUE(Util::instance()->isEnd);
        ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == SceneController::MAIN_SCENE; }, 3));
    }
}

}  // namespace
