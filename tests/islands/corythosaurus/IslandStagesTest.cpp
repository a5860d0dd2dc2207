#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "foundation/util/Util.h"
#include "islands/corythosaurus/CorythosaurusTest.h"
#include "shell/SceneController.h"

namespace {

class IslandStagesTest : public CorythosaurusTest {
protected:
    /// Each stage of the island, reached as the one before it clears.
    const std::vector<std::pair<std::string, std::function<void()>>> stages = {
        {"opening", [] {}},
        {"germs", [this] { EnterGerms(); }},
        {"cheering", [this] { EnterCheering(); }},
        {"rhythm", [this] { EnterRhythm(); }},
        {"ending", [this] { EnterRhythm()->Clear(); }},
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
        const double paused = Time::Now();
        Wait(2);
        EXPECT_EQ(Time::Now(), paused) << "game time stands still";
        EXPECT_EQ(Scenes::Current(), "Corythosaurus");

        PressBack();
        EXPECT_FALSE(IsPaused());
        Wait(1);
        EXPECT_NEAR(Time::Now() - paused, 1, 0.05);

        PressBack();
        Tap(Find("yes"));
        EXPECT_TRUE(Tovan::Util::instance()->isEnd);
        ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == SceneController::MAIN_SCENE; }, 3));
    }
}

TEST_F(IslandStagesTest, TheGermsAndTheGaugeGoBeforeTheirGamesSlideOutAndTheDanceSpeedIsSetBack) {
    const Ref<CorythosaurusGame1> germs = EnterGerms();
    ASSERT_TRUE(WaitUntil([&] { return !germs->Germs().empty(); }, 6));
    germs->Clear();
    EXPECT_TRUE(germs->_germParent->IsDoomed()) << "at once, before the slide";

    Step();
    const Ref<CorythosaurusGame2> cheering = manager->inGame02.As<CorythosaurusGame2>();
    ASSERT_TRUE(WaitUntil([&] { return cheering->IsCheering(); }, 8));
    Tweens::SetTimeScale(1.5f);  // as in the middle of the dance
    cheering->Clear();
    EXPECT_FALSE(cheering->_guage->object->IsActive());
    Step();
    manager->inGame03->Clear();
    ASSERT_TRUE(WaitUntil([] { return Tweens::TimeScale() == 1; }, 3)) << "the ending card sets it back";
}

}  // namespace
