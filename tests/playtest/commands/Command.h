#pragma once

#include <functional>
#include <map>

#include "playtest/harness/Solver.h"

/// What a command works with.
struct CommandContext {
    /// Opens the scene that `--scene` names, or else the game's first. Until then the engine runs without a scene.
    void OpenFirstScene() const;

    Playtest& playtest;
    Solver& solver;
    std::string firstScene;
    /// Whether `--scene` was given, rather than left at the game's first.
    bool isSceneGiven = false;
    /// Ends the run and starts the game anew, as a new process would, with this seed and data folder. No scene is
    /// open then.
    std::function<void(uint64_t seed, const std::string& dataDir)> restart;
    /// The folder that `--shots` names; empty without the option.
    std::string shotsFolder;
    /// What was given for the command's `parameters`, by their names.
    std::map<std::string, std::string> values;
};

/// One command of build/playtest. Each has a file in this folder and registers itself there.
struct Command {
    struct Parameter {
        /// "NAME" for an argument, which is required, or "--name" for an option.
        std::string name;
        std::string help;
        /// An option's value when it is not given.
        std::string fallback;
    };

    static bool Register(Command command);
    /// By name.
    static const std::map<std::string, Command>& All();

    std::string name;
    std::string help;
    std::vector<Parameter> parameters;
    /// Returns when the goal is reached, and otherwise throws.
    void (*run)(CommandContext& context) = nullptr;
    bool failsOnLoggedError = true;
    /// Whether the trace goes to standard output.
    bool printsTrace = true;
};
