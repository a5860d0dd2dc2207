/*
 * Plays a single island: it matches the name given against the content's islands, opens the first
 * scene and lets PlayIslands play that one.
 */
#include <fmt/format.h>
#include <strings.h>

#include "playtest/commands/Command.h"
#include "playtest/harness/Journey.h"

namespace {

// Ignores case and returns the content's own spelling, which is what PlayIslands is given. Run
// calls it before opening a scene, so a wrong name fails at once.
std::string FindIsland(const std::string& name) {
    const std::vector<std::string> islands = IslandScenes();
    for (const std::string& island : islands) {
        if (strcasecmp(island.c_str(), name.c_str()) == 0) return island;
    }
    throw PlaytestFailure(fmt::format("there is no island '{}' among: {}", name, fmt::join(islands, ", ")));
}

void Run(CommandContext& context) {
    const std::string island = FindIsland(context.values.at("NAME"));
    context.OpenFirstScene();
    PlayIslands(context.solver, {island});
}

const bool IS_REGISTERED = Command::Register({
    .name = "island",
    .help = "Pick one island on the carousel and play it from its opening to its ending",
    .parameters = {{"NAME", "The island's dinosaur"}},
    .run = Run,
});

}  // namespace
