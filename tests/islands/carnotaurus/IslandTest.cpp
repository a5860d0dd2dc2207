/*
 * Tests the island as a whole: pausing, resuming and going home from each stage, and the shortcut
 * that clears stages. Begin restarts the program and reaches one stage from the table, so that no
 * stage depends on what the one before it left behind.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "islands/carnotaurus/CarnotaurusTest.h"
#include "shell/SceneController.h"

namespace {

class IslandTest : public CarnotaurusTest {
protected:
    struct Stage {
        const char* name;
        void (IslandTest::*reach)();
    };

    void ReachOpening() { Wait(2); }

    /// The stages in order, each reached from a fresh start.
    static inline const std::vector<Stage> STAGES = {
        {"opening", &IslandTest::ReachOpening},
        {"feeding", &IslandTest::ReachFeeding},
        {"runner", &IslandTest::ReachRunner},
        {"ending", &IslandTest::ReachEnding},
    };

    void Begin(const Stage& stage) {
        Restart();
        OpenScene("Carnotaurus");
        // The references still point into the scene before the restart. They are renewed before
        // the stage is reached, because the reaching methods read them.
        manager = World::FindComponent<Tovan::Dino::Carnotaurus::Manager>();
        feeding = manager->inGame01.As<Feeding>();
        runner = manager->inGame02.As<Runner>();
        (this->*stage.reach)();
    }
};

TEST_F(IslandTest, EveryStagePausesResumesAtItsOwnSpeedAndGoesHome) {
    for (const Stage& stage : STAGES) {
        SCOPED_TRACE(stage.name);
        Begin(stage);
        Wait(1);
        const float speed = Time::Scale();
        // Only trace lines written after this mark belong to the pause.
        const auto linesBefore = trace.size();
        PressBack();
        EXPECT_TRUE(manager->popUpPanel->isShowingPopUp);
        EXPECT_EQ(Time::Scale(), 0);
        Wait(5);
        for (size_t i = linesBefore; i < trace.size(); ++i) {
            EXPECT_NE(trace[i].kind, "clear") << "a stage went on in the pause: " << trace[i].Text();
            const bool isOfPopup = trace[i].detail.starts_with("island/popup");
            if (trace[i].kind == "anim" && !isOfPopup)
                ADD_FAILURE() << "an actor went on in the pause: " << trace[i].Text();
        }

        PressBack();
        EXPECT_FALSE(manager->popUpPanel->isShowingPopUp);
        Step();
        // Compared with the speed before the pause and not with 1, since the runner sets a scale
        // of its own. Going home, in contrast, must bring back 1.
        EXPECT_FLOAT_EQ(Time::Scale(), speed);

        PressBack();
        Tap(Find("yes"));
        ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == SceneController::MAIN_SCENE; }, 5));
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(IslandTest, TheShortcutClearsTheOpeningAndTheRunnerAndNothingOnceTheyAreGone) {
    Wait(1.5);
    manager->ClearButton();
    ASSERT_TRUE(WaitUntil([this] { return feeding->bGameStart; }, 3));
    EXPECT_EQ(manager->currentStage, 2);
    for (int press = 0; press < 3; ++press) {
        // A step locks the shortcut for about 8 s, so a faster press would be ignored. Three
        // accepted presses take currentStage from 2 to 5 while the feeding stage stays.
        Wait(8.5);
        manager->ClearButton();  // the steps meant for another island's first game
    }
    EXPECT_EQ(manager->currentStage, 5);
    EXPECT_TRUE(feeding->object->IsActive()) << "the feeding game was cleared";

    // The shortcut does not end this stage, so it is cleared directly to get to the runner.
    feeding->Clear();
    ASSERT_TRUE(WaitUntil([this] { return !feeding && runner->object->IsActive(); }, 3));
    Wait(8);  // the last step's lock
    manager->ClearButton();
    ASSERT_TRUE(WaitUntil([this] { return manager->edGame->object->IsActive(); }, 1));
    Wait(1.5);
    // Presses after the ending has begun must neither leave it nor log errors.
    for (int press = 0; press < 3; ++press) manager->ClearButton();
    Wait(1);
    EXPECT_TRUE(manager->edGame->object->IsActive());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
