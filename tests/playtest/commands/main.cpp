/*
 * Runs one registered command from the command line and turns the outcome into an exit code and,
 * on failure, a line for replaying it. The arguments fill one Options object, Run builds the
 * Playtest, Solver and CommandContext from it, and the command then drives the game through that
 * context. Failures travel as exceptions up to Run, which returns them as text; empty text means
 * success. Static registration has filled Command::All before main asks for it.
 */
#include <iostream>
#include <regex>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/desktop/Desktop.h"
#include "engine/audio/AudioSystem.h"
#include "engine/net/Url.h"
#include "playtest/commands/Command.h"
#include "playtest/harness/BuildPaths.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int FAILED = 1;
constexpr int BAD_USAGE = 2;

struct Options {
    uint64_t seed = 1;
    std::string language = "en";
    int framesPerSecond = 60;
    std::vector<int> window;
    std::string scene = Desktop::FIRST_SCENE;
    std::string dataDir;
    std::string shots;
    std::string audio;
    Settings settings;
    // By command, then by parameter, as commands may share a parameter name: both island and sheet
    // have a NAME.
    std::map<std::string, std::map<std::string, std::string>> valuesByCommand;
};

void DescribeOptions(CLI::App& cli, Options& options) {
    cli.add_option("--seed", options.seed, "For the game's random draws and the bots'")->capture_default_str();
    cli.add_option("--lang", options.language, "The device's language")
        ->check(CLI::IsMember({"ko", "en"}))
        ->capture_default_str();
    cli.add_option("--fps", options.framesPerSecond, "Frames to the simulated second")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    // "1280x720" is split at the x into two numbers, each checked against the range. Taking no
    // extra arguments lets the command's name follow the size directly.
    cli.add_option("--window", options.window, "The window's size; 1280x720 unless given")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(16, 4096))
        ->option_text("WxH");
    cli.add_option("--scene", options.scene, "Start there")->capture_default_str();
    cli.add_option("--server", options.settings.server, "The promotion server; offline unless given")
        ->check([](const std::string& url) { return Url::IsWeb(url) ? "" : "expected an http or https address"; })
        ->option_text("URL");
    cli.add_option("--data-dir", options.dataDir, "The data folder; a fresh one unless given")->option_text("DIR");
    cli.add_option("--shots", options.shots, "Save each stage at its start, middle and end")->option_text("DIR");
    cli.add_option("--audio", options.audio, "Save the mix")->option_text("FILE.wav");
}

void DescribeCommands(CLI::App& cli, Options& options) {
    for (const auto& [name, command] : Command::All()) {
        // With fallthrough the general options may also stand after the command, as in "island
        // microraptor --fps 30".
        CLI::App* subcommand = cli.add_subcommand(name, command.help)->fallthrough();
        for (const Command::Parameter& parameter : command.parameters) {
            // CLI11 writes through this reference when it parses. A std::map does not move its
            // entries, so the reference stays valid while more are added.
            std::string& value = options.valuesByCommand[name][parameter.name] = parameter.fallback;
            subcommand->add_option(parameter.name, value, parameter.help)
                ->capture_default_str()
                ->required(!parameter.name.starts_with('-'));
        }
    }
    cli.require_subcommand(1);
}

// Shared by the first start and CommandContext::restart, so the desktop parts and the audio
// capture are set up again for each new game.
void StartGame(Playtest& playtest, const Options& options, uint64_t seed, const std::string& dataDir) {
    playtest.Start({.contentFolders = {BuildPaths::BakedContent()}, .dataDir = dataDir, .seed = seed});
    Desktop::Install(options.settings);
    if (!options.audio.empty()) AudioSystem::Get().StartCapture();
}

void StartFirstRun(Playtest& playtest, const Options& options, const std::string& freshDataDir) {
    // These settings and the window come before StartGame, so they are in place when the game
    // starts.
    playtest.framesPerSecond = options.framesPerSecond;
    playtest.systemLanguage = options.language == "ko" ? "Korean" : "English";
    if (!options.window.empty()) playtest.OpenWindow(options.window[0], options.window[1]);
    StartGame(playtest, options, options.seed, options.dataDir.empty() ? freshDataDir : options.dataDir);
}

/// Why the run failed; empty if it did not.
std::string Run(const Command& command, Options& options, bool isSceneGiven) {
    // Declared before the Playtest and so destroyed after it, which keeps the folder there for as
    // long as the game may use it.
    const TemporaryFolder freshDataDir;
    Playtest playtest;
    if (command.printsTrace)
        playtest.onTrace.Listen([](const TraceLine& line) { std::cout << line.Text() << std::endl; });
    Solver solver(playtest);
    solver.shotsFolder = options.shots;
    CommandContext context{
        .playtest = playtest,
        .solver = solver,
        .firstScene = options.scene,
        .isSceneGiven = isSceneGiven,
        .restart = [&](uint64_t seed, const std::string& dataDir) { StartGame(playtest, options, seed, dataDir); },
        .shotsFolder = options.shots,
        .values = options.valuesByCommand[command.name]};

    std::string failure;
    try {
        StartFirstRun(playtest, options, freshDataDir.Path());
        command.run(context);
    } catch (const std::exception& reason) {
        failure = reason.what();
    }
    // The mix of a failed run is wanted as much as any other.
    const bool isAudioLost =
        !options.audio.empty() && playtest.engine && !AudioSystem::Get().SaveCapture(options.audio);
    // The mix is saved from the running engine above, so the stop has to come after it.
    playtest.Stop();

    // An exception outranks a lost recording, which outranks a logged error.
    if (!failure.empty()) return failure;
    if (isAudioLost) return "cannot write " + options.audio;
    const std::vector<std::string> errors = playtest.Traced("error");
    return command.failsOnLoggedError && !errors.empty() ? "an error was logged: " + errors.front() : "";
}

std::string QuotedForShell(const std::string& word) {
    if (std::regex_match(word, std::regex("[\\w./:=,+-]+"))) return word;
    // Closes the quotes around each inner quote: it's becomes 'it'\''s'. An empty word becomes '',
    // so it still counts as an argument.
    return "'" + std::regex_replace(word, std::regex("'"), "'\\''") + "'";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Plays the real game on a simulated clock, without a window, and prints what happens.", "playtest");
    Options options;
    DescribeOptions(cli, options);
    DescribeCommands(cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, with 0 as its exit code.
        return cli.exit(error) == 0 ? 0 : BAD_USAGE;
    }

    const std::string failure =
        Run(Command::All().at(cli.get_subcommands().front()->get_name()), options, cli.count("--scene") > 0);
    if (failure.empty()) return 0;

    std::cerr << "failed: " << failure << "\nreplay:";
    for (const char* word : std::span(argv, argc)) std::cerr << ' ' << QuotedForShell(word);
    // Without --seed the replay line names the seed that was used, so it does not depend on the
    // default.
    std::cerr << (cli.count("--seed") ? "" : fmt::format(" --seed {}", options.seed)) << '\n';
    return FAILED;
}
