#include <algorithm>
#include <iostream>

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "playtest/commands/Command.h"
#include "playtest/harness/Journey.h"
#include "playtest/harness/Monkey.h"
#include "support/TemporaryFolder.h"

namespace {

// In simulated seconds.

/// A visit that never leaves its scene ends after so long.
constexpr double VISIT_LIMIT = 20 * 60;
/// How long the monkey plays before a bot has to finish the stage that it left.
constexpr float SHORTEST_SPELL = 5;
constexpr float LONGEST_SPELL = 60;

/// One scene from its start, with a fresh install: the monkey and a bot take turns at each stage until the scene
/// leads on. A visit depends on nothing but its scene and seed, so any one can be replayed alone.
struct Visit {
    std::string Replay() const { return fmt::format("--scene {} --seed {} --minutes 0", scene, seed); }

    std::string scene;
    uint64_t seed = 0;
};

bool HasLeft(const std::string& scene) {
    return Scenes::Current() != scene || Platform::Get().wantsToQuit;
}

/// Returns the simulated seconds that it took.
double Play(CommandContext& context, const Visit& visit) {
    const TemporaryFolder dataDir;
    context.restart(visit.seed, dataDir.Path());
    context.playtest.OpenScene(visit.scene);
    if (Scenes::Current() != visit.scene) throw PlaytestFailure("cannot open the scene");

    Monkey monkey(context.playtest, visit.seed);
    RandomSource spells(~visit.seed);
    const auto hasLeft = [&] { return HasLeft(visit.scene); };
    while (!hasLeft() && Time::RealNow() < VISIT_LIMIT) {
        monkey.Play(spells.Range(SHORTEST_SPELL, LONGEST_SPELL), hasLeft);
        if (hasLeft()) break;
        try {
            context.solver.Solve(hasLeft);
        } catch (const PlaytestFailure&) {
            // The monkey may have sent the game elsewhere, by the home button, just before the bot's turn.
            if (!hasLeft()) throw;
        }
    }
    return Time::RealNow();
}

/// Why the visit failed; empty if it did not.
std::string Failure(CommandContext& context, const Visit& visit, double& seconds) {
    const size_t errorsBefore = context.playtest.Traced("error").size();
    try {
        seconds += Play(context, visit);
    } catch (const std::exception& reason) {
        seconds += Time::RealNow();
        return reason.what();
    }
    const std::vector<std::string> errors = context.playtest.Traced("error");
    return errors.size() > errorsBefore ? "an error was logged: " + errors[errorsBefore] : "";
}

void Run(CommandContext& context) {
    const std::vector<std::string> scenes =
        context.isSceneGiven ? std::vector<std::string>{context.firstScene} : PlayableScenes();
    if (scenes.empty()) throw PlaytestFailure("the content holds no scene");
    const double minutes = std::stod(context.values.at("--minutes"));
    const int failuresAllowed = std::max(1, std::stoi(context.values.at("--failures")));
    const uint64_t firstSeed = context.playtest.Seed();

    double seconds = 0;
    std::vector<std::string> failures;
    for (int number = 0; (number == 0 || seconds < minutes * 60) && int(failures.size()) < failuresAllowed; ++number) {
        const Visit visit{scenes[number % scenes.size()], firstSeed + number};
        std::cerr << fmt::format("visit {}: {} (to replay it alone: {})\n", number + 1, visit.scene, visit.Replay());
        if (const std::string failure = Failure(context, visit, seconds); !failure.empty()) {
            failures.push_back(fmt::format("in {} ({}): {}", visit.scene, visit.Replay(), failure));
            std::cerr << "failed " << failures.back() << '\n';
        }
    }
    std::cerr << fmt::format("{:.1f} simulated minutes\n", seconds / 60);
    if (failures.size() == 1) throw PlaytestFailure(failures.front());
    if (!failures.empty()) throw PlaytestFailure(fmt::format("{} visits failed", failures.size()));
}

const bool IS_REGISTERED = Command::Register({
    .name = "monkey",
    .help =
        "Let a small child loose on every scene in turn; a bot then has to finish each stage from where it was left",
    .parameters = {{"--minutes", "Go on with visits until so many simulated minutes have passed; 0 makes one", "10"},
                   {"--failures", "Stop once so many visits have failed", "1"}},
    .run = Run,
});

}  // namespace
