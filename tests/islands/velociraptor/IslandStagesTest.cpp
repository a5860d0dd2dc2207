/*
 * Checks the back button across the island: the first press pauses, the next resumes, and a pause
 * answered with yes leads to the main scene. Each stage is entered from a fresh start, and the
 * runner's map is also watched by its position.
 */
#include "engine/scene/Scenes.h"
#include "foundation/util/Util.h"
#include "islands/velociraptor/VelociraptorTest.h"
#include "shell/SceneController.h"
#include "shell/stages/PopUpPanel.h"

namespace {

using namespace Tovan;

class IslandStagesTest : public VelociraptorTest {
protected:
    /// Each stage of the island, reached as the one before it clears.
    const std::vector<std::pair<std::string, std::function<void()>>> stages = {
        {"opening", [] {}},
        {"jigsaw", [this] { EnterJigsaw(); }},
        {"runner", [this] { EnterRunner(); }},
        {"ending", [this] { EnterRunner()->Clear(); }},
    };

    // Both are needed: the panel could show while the game runs on behind it.
    bool IsPaused() const { return manager->popUpPanel->isShowingPopUp && Time::Scale() == 0; }
};

TEST_F(IslandStagesTest, EveryStageStandsStillInThePauseGoesOnAfterItAndCanGoHome) {
    for (const auto& [stage, enter] : stages) {
        SCOPED_TRACE(stage);
        // Each entry walks from the opening through the earlier stages, so it cannot start from
        // where the last round ended.
        Restart();
        Open();
        enter();
        Wait(3);

        PressBack();
        ASSERT_TRUE(IsPaused());
        const double paused = Time::Now();
        Wait(2);
        EXPECT_EQ(Time::Now(), paused) << "game time stands still";

        PressBack();
        EXPECT_FALSE(IsPaused());
        Wait(1);
        // One second, not three: the two spent in the pause do not count as game time.
        EXPECT_NEAR(Time::Now() - paused, 1, 0.05);

        PressBack();
        Tap(Find("yes"));
        EXPECT_TRUE(Util::instance()->isEnd);
        ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == SceneController::MAIN_SCENE; }, 3));
    }
}

TEST_F(IslandStagesTest, TheRunnerHoldsItsMapInThePause) {
    const Ref<Tovan::Dino::Velocirpator::VelociraptorGame2> game = EnterRunner();
    ASSERT_TRUE(WaitUntil([game] { return game->IsPlaying(); }, 5));
    PressBack();
    const float x = game->_mapScrollManager->object->LocalPosition().x;
    Wait(3);
    EXPECT_EQ(game->_mapScrollManager->object->LocalPosition().x, x);
    PressBack();
    Wait(0.5);
    // The map scrolls to the left, so running on makes x smaller.
    EXPECT_LT(game->_mapScrollManager->object->LocalPosition().x, x);
}

}  // namespace
