#include "playtest/commands/Command.h"
#include "playtest/harness/Journey.h"

namespace {

void Run(CommandContext& context) {
    const std::vector<std::string> islands = IslandScenes();
    if (islands.empty()) throw PlaytestFailure("the content holds no island");
    context.OpenFirstScene();
    PlayIslands(context.solver, islands);
}

const bool IS_REGISTERED = Command::Register({
    .name = "tour",
    .help = "From a fresh install through consent and the carousel to the end of every island",
    .run = Run,
});

}  // namespace
