/*
 * Checks the two-step scene change: a scene is first prepared and held, then entered when it is
 * asked for by the same name. Three minimal scenes are written as content, so each test can hold,
 * name and replace them freely. Callbacks that count their runs show which requests were honoured,
 * and the current scene shows where they led.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "shell/SceneController.h"
#include "support/EngineTest.h"

namespace {

class SceneControllerTest : public EngineTest {
protected:
    // MainScene is written as well because an unknown name falls back to it.
    SceneControllerTest() {
        for (const char* name : {"Here", "There", "MainScene"}) {
            WriteContent(std::string(name) + ".scene.yaml", "- {name: camera, Camera: {}}");
        }
        OpenScene("Here");
        loader = SceneController::instance();
    }

    /// Counts its runs, and the scene in which it ran.
    Action Counting(int& runs) {
        // Holds a reference to the caller's counter, which must therefore outlive any run of the
        // callback.
        return Callback<>::Unowned([&runs, this] {
            ++runs;
            ranIn = Scenes::Current();
        });
    }

    Ref<SceneController> loader;
    std::string ranIn;
};

TEST_F(SceneControllerTest, HoldsTheSceneUntilItIsNamedAndCallsBackOnceItIsInPlay) {
    loader->LoadSceneReady("There");
    Wait(1);
    EXPECT_EQ(Scenes::Current(), "Here");

    int wrong = 0, right = 0;
    loader->LoadScene("Privacy", Counting(wrong));
    Wait(1);
    EXPECT_EQ(Scenes::Current(), "Here") << "another name leaves it held";

    loader->LoadScene("There", Counting(right));
    Step(3);
    EXPECT_EQ(Scenes::Current(), "There");
    EXPECT_EQ(right, 1);
    EXPECT_EQ(ranIn, "There");
    EXPECT_EQ(wrong, 0);
}

// No frame passes between the preparation and the calls, so both come before the scene can be
// ready. The switch still happens once it is, and neither callback replaces the other.
TEST_F(SceneControllerTest, AnEarlyCallStillSwitchesAndRunsEveryCallbackInOrder) {
    std::vector<int> order;
    int ready = 0;
    loader->LoadSceneReady("There");
    loader->onLoadSceneReady.Listen(Callback<>::Unowned([&] { ++ready; }));
    loader->LoadScene("There", Callback<>::Unowned([&] { order.push_back(1); }));
    loader->LoadScene("There", Callback<>::Unowned([&] { order.push_back(2); }));
    Step(3);
    EXPECT_EQ(Scenes::Current(), "There");
    EXPECT_EQ(ready, 1);
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST_F(SceneControllerTest, ANewPreparationDropsTheHeldSceneAndItsCallbacks) {
    // One counter serves two cases: a callback given before the new preparation, and one given
    // after it under the old name. Neither may run.
    int dropped = 0, kept = 0;
    loader->LoadSceneReady("There");
    loader->LoadScene("Elsewhere", Counting(dropped));
    Wait(0.5);
    loader->LoadSceneReady("MainScene");
    loader->LoadScene("There", Counting(dropped));
    Wait(1);
    EXPECT_EQ(Scenes::Current(), "Here") << "the first scene is no longer prepared";

    loader->LoadScene("MainScene", Counting(kept));
    Step(3);
    EXPECT_EQ(Scenes::Current(), "MainScene");
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
}

TEST_F(SceneControllerTest, AnUnknownSceneLeadsToTheMainSceneWithAWarning) {
    // No content was written under this name. The warning must mention it, so that the fallback
    // can be traced to its cause.
    loader->LoadSceneReady("Atlantis");
    loader->LoadScene("Atlantis");
    Step(3);
    EXPECT_EQ(Scenes::Current(), "MainScene");
    EXPECT_THAT(Traced("warning"), Contains(HasSubstr("Atlantis")));
}

TEST_F(SceneControllerTest, EveryCallUnpausesTheGame) {
    // The calls build on each other: the first holds a scene, the second names a different one and
    // the third names the held one. The scale is read with no frame in between, so each call must
    // restore it at once, even the one that switches nothing.
    const std::function<void()> calls[] = {
        [this] { loader->LoadSceneReady("There"); },
        [this] { loader->LoadScene("Nowhere"); },
        [this] { loader->LoadScene("There"); },
    };
    for (const auto& call : calls) {
        Time::SetScale(0);
        call();
        EXPECT_EQ(Time::Scale(), 1);
    }
}

}  // namespace
