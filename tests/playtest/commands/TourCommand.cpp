/*
 * Plays the islands that the content holds, in order, from the first scene on, and after the
 * chain's last dinosaur also checks that the game has come home. The bench command runs this one
 * as a child process and reads the last line of its output as a trace line, so the trace has to
 * stay on standard output.
 */
#include "engine/scene/Scenes.h"
#include "foundation/core/Constants.h"
#include "playtest/commands/Command.h"
#include "playtest/harness/Journey.h"
#include "playtest/harness/Playtest.h"
#include "shell/main/MainSceneGameManager.h"

namespace {

using Dinosaur = Constants::DinosaurType;

/// After the last island of the chain the game is home again, with the first dinosaur in the carousel's centre.
void ExpectHomeWithTheFirstDinosaur(Playtest& playtest) {
    if (!playtest.WaitUntil([] { return Scenes::Current() == "MainScene"; }, 30)) {
        throw PlaytestFailure("the last island leads to " + Scenes::Current() + ", not to the main scene");
    }
    playtest.Wait(3);
    const auto& row = MainSceneGameManager::_characterInOrderList;
    // A list that is not there passes; otherwise the centre slot has to hold index 0, the first
    // dinosaur.
    const bool isFirstInTheCentre = !row || (*row)[MainSceneGameManager::CENTER_ELEMENT_VALUE] == 0;
    if (MainSceneGameManager::EcurrentDinosaurName != Dinosaur::Carnotaurus || !isFirstInTheCentre) {
        throw PlaytestFailure("the main scene does not have " + ToString(Dinosaur::Carnotaurus) + " in the centre");
    }
}

void Run(CommandContext& context) {
    const std::vector<std::string> islands = IslandScenes();
    if (islands.empty()) throw PlaytestFailure("the content holds no island");
    context.OpenFirstScene();
    PlayIslands(context.solver, islands);
    const std::string last = ToString(static_cast<Dinosaur>(Constants::DINOSAUR_COUNT - 1));
    // Content whose last island is not the chain's last skips this check.
    if (islands.back() == last) ExpectHomeWithTheFirstDinosaur(context.playtest);
}

const bool IS_REGISTERED = Command::Register({
    .name = "tour",
    .help = "From a fresh install through consent and the carousel to the end of every island, and home",
    .run = Run,
});

}  // namespace
