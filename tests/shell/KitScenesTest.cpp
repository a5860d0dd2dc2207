#include <fmt/core.h>

#include "engine/core/Content.h"
#include "engine/scene/Scenes.h"
#include "playtest/fixture/GameTest.h"
#include "shell/SceneController.h"

namespace {

/// The scenes under `content/kits/`, by name.
std::vector<std::string> KitScenes() {
    constexpr std::string_view SUFFIX = ".scene.yaml";
    std::vector<std::string> scenes;
    for (const std::string& file : Content::List(std::string(SUFFIX))) {
        if (!file.starts_with("kits/")) continue;
        const size_t start = file.rfind('/') + 1;
        scenes.push_back(file.substr(start, file.size() - SUFFIX.size() - start));
    }
    return scenes;
}

struct Run {
    std::string language;
    double framesPerSecond;
};

/// Every kit's scene is played to its end by its bot, in either language and at a low and a high frame rate, and
/// then leads back to the main scene.
class KitScenesTest : public GameTest, public testing::WithParamInterface<Run> {};

TEST_P(KitScenesTest, ABotFinishesEveryKitSceneAndItLeadsBackToTheMainScene) {
    systemLanguage = GetParam().language;
    framesPerSecond = GetParam().framesPerSecond;
    Restart();
    const std::vector<std::string> scenes = KitScenes();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        OpenScene(scene);
        ASSERT_EQ(Scenes::Current(), scene);
        EXPECT_EQ(solver.SolveScene(), 1);
        EXPECT_EQ(Scenes::Current(), SceneController::MAIN_SCENE);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , KitScenesTest, testing::Values(Run{"Korean", 30}, Run{"English", 30}, Run{"Korean", 144}, Run{"English", 144}),
    [](const auto& info) { return fmt::format("{}At{}", info.param.language, int(info.param.framesPerSecond)); });

}  // namespace
