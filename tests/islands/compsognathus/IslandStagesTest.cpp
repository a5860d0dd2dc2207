/*
 * Runs the Compsognathus island stage by stage and checks what outlasts a single stage: the pause
 * popup with its way home, and the tween speed. A table pairs each stage's name with the call that
 * reaches it, and the first test restarts the island for every entry, so that none builds on the
 * one before. The second test follows the tween time scale from the eggs through the hunt to the
 * ending card.
 */
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "foundation/util/Util.h"
#include "islands/compsognathus/CompsognathusTest.h"
#include "shell/SceneController.h"
#include "shell/stages/PopUpPanel.h"

using namespace Tovan;

namespace {

class IslandStagesTest : public CompsognathusTest {
protected:
    /// Each stage of the island, reached as the one before it clears.
    const std::vector<std::pair<std::string, std::function<void()>>> stages = {
        {"opening", [] {}},
        {"slots", [this] { EnterSlots(); }},
        {"eggs", [this] { EnterEggs(); }},
        {"hunt", [this] { EnterHunt(); }},
        {"ending", [this] { EnterHunt()->Clear(); }},
    };

    // Both halves are needed: a popup over a game that still runs must not pass as a pause.
    bool IsPaused() const { return manager->popUpPanel->isShowingPopUp && Time::Scale() == 0; }
};

TEST_F(IslandStagesTest, EveryStageStandsStillInThePauseGoesOnAfterItAndCanGoHome) {
    for (const auto& [stage, enter] : stages) {
        SCOPED_TRACE(stage);
        Restart();
        Open();
        enter();
        Wait(3);

        PressBack();
        ASSERT_TRUE(IsPaused());
        // Read once the pause has begun, this value also serves after the resume, where a wait of
        // one second has to add one second to it.
        const double paused = Time::Now();
        Wait(2);
        EXPECT_EQ(Time::Now(), paused) << "game time stands still";
        EXPECT_EQ(Scenes::Current(), "Compsognathus");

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

TEST_F(IslandStagesTest, TheEggsSwapSpeedHoldsOverTheHuntAndTheEndingCardSetsItBack) {
    const Ref<CompsognathusGame2> eggs = EnterEggs();
    ASSERT_TRUE(WaitUntil([&] { return eggs->IsAwaitingPick(); }, 15));
    EXPECT_FLOAT_EQ(Tweens::TimeScale(), 1.3f);
    eggs->Clear();
    Step();
    EXPECT_FLOAT_EQ(Tweens::TimeScale(), 1.3f) << "the hunt runs at whatever the eggs left";
    manager->inGame03->Clear();
    ASSERT_TRUE(WaitUntil([this] { return manager->edGame->object->IsActive(); }, 2));
    Wait(1.5);
    EXPECT_FLOAT_EQ(Tweens::TimeScale(), 1);
}

}  // namespace
