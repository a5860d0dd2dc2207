/*
 * Lists the scenes that the content holds and plays the game through a chosen set of islands.
 * PlayIslands hands each scene to the solver, then looks where the game has gone.
 */
#include "playtest/harness/Journey.h"

#include <algorithm>

#include "engine/core/Content.h"
#include "engine/scene/Scenes.h"
#include "playtest/harness/Solver.h"

namespace {

/// The way to an island is never longer: the intro, the consent, the main scene, and some to spare.
constexpr int MAX_SCENES_ON_THE_WAY = 6;

}  // namespace

std::vector<std::string> IslandScenes() {
    std::vector<std::string> islands;
    for (const std::string& name : Scenes::Names()) {
        std::string folder = name;
        // Only the first letter changes: a scene "BigBay" is looked for in the folder "bigBay".
        folder.front() = char(std::tolower(folder.front()));
        if (Content::Exists("islands/" + folder + "/" + name + ".scene.yaml")) islands.push_back(name);
    }
    return islands;
}

std::vector<std::string> PlayableScenes() {
    constexpr std::string_view SUFFIX = ".scene.yaml";
    std::vector<std::string> scenes;
    for (const std::string& file : Content::List(std::string(SUFFIX))) {
        if (file.starts_with("testing/") || file.find("/testing/") != std::string::npos) continue;
        // A developer's tool writes into the project.
        if (file.starts_with("tools/")) continue;
        const size_t start = file.rfind('/') + 1;
        // For "menu/Main.scene.yaml", 20 letters long, start is 5 and the length is 20 - 11 - 5 =
        // 4, which leaves "Main".
        scenes.push_back(file.substr(start, file.size() - SUFFIX.size() - start));
    }
    return scenes;
}

void PlayIslands(Solver& solver, std::vector<std::string> islands) {
    const std::vector<std::string> all = IslandScenes();
    for (int scenesOnTheWay = 0; !islands.empty();) {
        const std::string scene = Scenes::Current();
        const bool isWanted = std::ranges::count(islands, scene) > 0;
        // An island already played is no longer wanted, so coming back to it fails as well.
        if (!isWanted && std::ranges::count(all, scene) > 0) {
            throw PlaytestFailure("the way to " + islands.front() + " led to " + scene);
        }
        // Wanted islands may come in any order, and each one resets the count. The seventh other
        // scene in a row fails before it is played.
        scenesOnTheWay = isWanted ? 0 : scenesOnTheWay + 1;
        if (scenesOnTheWay > MAX_SCENES_ON_THE_WAY) throw PlaytestFailure("the game never gets to " + islands.front());

        solver.destination = islands.front();
        const int cleared = solver.SolveScene();
        if (isWanted && cleared == 0) throw PlaytestFailure(scene + " ended without a stage being cleared");
        // Erases duplicates too, and does nothing after a scene on the way.
        std::erase(islands, scene);
    }
}
