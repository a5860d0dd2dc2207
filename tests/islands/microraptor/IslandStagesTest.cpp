/*
 * Pauses, resumes and leaves the Microraptor island from its opening, its two games and its
 * ending. One test walks a table of stages, compares game time before and after the pause, and
 * goes home through the pop-up. The other checks that the flapping gauge neither drains in the
 * pause nor stays stuck after it.
 */
#include "engine/scene/Scenes.h"
#include "foundation/util/Util.h"
#include "islands/microraptor/MicroraptorTest.h"
#include "shell/SceneController.h"
#include "shell/stages/PopUpPanel.h"

using namespace Tovan;

namespace {

using namespace Tovan::Dino::Microraptor;

class IslandStagesTest : public MicroraptorTest {
protected:
    /// Each stage of the island, reached as the one before it clears.
    const std::vector<std::pair<std::string, std::function<void()>>> stages = {
        {"opening", [] {}},
        {"flapping", [this] { EnterFlapping(); }},
        {"lanes", [this] { EnterLanes(); }},
        {"ending", [this] { EnterLanes()->Clear(); }},
    };

    bool IsPaused() const { return manager->popUpPanel->isShowingPopUp && Time::Scale() == 0; }
};

TEST_F(IslandStagesTest, EveryStageStandsStillInThePauseGoesOnAfterItAndCanGoHome) {
    for (const auto& [stage, enter] : stages) {
        SCOPED_TRACE(stage);
        // The round before ended in the main scene, so the next stage is reached from a new start
        // rather than from what that round left behind.
        Restart();
        Open();
        enter();
        Wait(2.5);

        PressBack();
        ASSERT_TRUE(IsPaused());
        const double paused = Time::Now();
        Wait(2);
        EXPECT_EQ(Time::Now(), paused) << "game time stands still";
        EXPECT_EQ(Scenes::Current(), "Microraptor");

        PressBack();
        EXPECT_FALSE(IsPaused());
        Wait(1);
        EXPECT_NEAR(Time::Now() - paused, 1, 0.05);

        // The third press opens the pop-up again, since the second one closed it, and its yes
        // button is what leads home.
        PressBack();
        Tap(Find("yes"));
        EXPECT_TRUE(Util::instance()->isEnd);
        ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == SceneController::MAIN_SCENE; }, 3));
    }
}

TEST_F(IslandStagesTest, TheFlappingGameHoldsItsGaugeInThePause) {
    const Ref<MicroraptorGame1> game = EnterFlapping();
    Wait(1.5);
    game->guage->SetValue(0.5);
    PressBack();
    const float gauge = game->guage->Value();
    Wait(3);
    EXPECT_EQ(game->guage->Value(), gauge);
    PressBack();
    Wait(1);
    EXPECT_NEAR(game->guage->Value(), gauge - 0.03f, 0.002f);
}

}  // namespace
