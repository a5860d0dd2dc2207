#include <gmock/gmock.h>

#include "support/Shell.h"

using testing::HasSubstr, testing::MatchesRegex;

namespace {

/// From another working directory and without a display.
ShellResult RunGame(const std::string& arguments) {
    return RunShell("cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR '" GAME_PROGRAM
                    "' " +
                    arguments);
}

TEST(Program, AnswersOrFailsInOneLine) {
    const struct {
        const char* arguments;
        int status;
        const char* line;
    } cases[] = {
        {"--version", 0, "Ten Dino Islands [0-9.]+\n"},
        {"", 1, "dino-islands: [^\n]*display[^\n]*\n"},
        {"--log-level loud", 2, "dino-islands: [^\n]*loud[^\n]*\n"},
        {"--colour", 2, "dino-islands: [^\n]*--colour\n"},
    };
    for (const auto& expected : cases) {
        const ShellResult result = RunGame(expected.arguments);
        EXPECT_EQ(result.status, expected.status) << expected.arguments;
        EXPECT_THAT(result.output, MatchesRegex(expected.line));
    }
    EXPECT_THAT(RunGame("--help").output, HasSubstr("--data-dir"));
}

}  // namespace
