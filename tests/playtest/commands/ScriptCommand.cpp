/*
 * Feeds a script from a file or standard input to RunScript, with standard output for what it
 * prints.
 */
#include <fstream>
#include <iostream>

#include "playtest/commands/Command.h"
#include "playtest/harness/Script.h"

namespace {

void Run(CommandContext& context) {
    const std::string& name = context.values.at("FILE");
    std::ifstream file;
    if (name != "-") file.open(name);
    std::istream& script = name == "-" ? std::cin : file;
    if (script) {
        context.OpenFirstScene();
        RunScript(script, context.playtest, context.solver, std::cout);
    }
    // Covers both a file that never opened, as a failed open does not set eof, and a script that
    // was not read to its end.
    if (!script.eof()) throw PlaytestFailure("cannot read " + name);
}

const bool IS_REGISTERED = Command::Register({
    .name = "script",
    .help = "Carry out a script: wait, tap, down, move, up, back, background, until, solve, shot, tree",
    .parameters = {{"FILE", "One command a line; - reads standard input"}},
    .run = Run,
    .failsOnLoggedError = false,
});

}  // namespace
