#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/Shell.h"

namespace {

std::string Tail(const std::string& output) {
    constexpr size_t LENGTH = 3000;
    return output.size() > LENGTH ? output.substr(output.size() - LENGTH) : output;
}

// A window draws real pictures, which are decoded on threads of their own while the simulated clock runs; the
// intro must still end, and every command then play on, whatever the window's shape.
TEST(PlaytestProgram, EveryCommandPlaysInAWindowOfAnyShape) {
    struct Run {
        const char* arguments;
        /// For a script, read from standard input.
        const char* script = "";
    };
    for (const Run run : {
             Run{"--window 1280x720 island microraptor --fps 30"},
             Run{"--window 2400x1080 monkey --minutes 1 --seed 7"},
             Run{"--window 720x1280 --lang ko script -", R"(until scene Privacy\nsolve\nuntil scene MainScene\n)"},
             Run{"--window 1000x1000 --fps 144 island carnotaurus"},
         }) {
        const ShellResult result =
            RunShell(fmt::format("printf '{}' | '{}' {}", run.script, PLAYTEST_PROGRAM, run.arguments));
        EXPECT_EQ(result.status, 0) << run.arguments << ":\n" << Tail(result.output);
    }
}

}  // namespace
