#include <gmock/gmock.h>

#include "app/Game.h"
#include "support/Shell.h"

using testing::HasSubstr, testing::MatchesRegex;

namespace {

/// From another working directory and without a display. `environment` holds settings such as "LANG=C".
ShellResult RunGame(const std::string& arguments, const std::string& environment = "") {
    return RunShell("cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR " + environment +
                    " '" GAME_PROGRAM "' " + arguments);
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
        {"--server ftp://promo.example", 2, "dino-islands: --server: [^\n]*http[^\n]*\n"},
        {"--site 'https://a b'", 2, "dino-islands: --site: [^\n]*http[^\n]*\n"},
        {"--config /nowhere.toml", 2, "dino-islands: [^\n]*/nowhere.toml[^\n]*\n"},
    };
    for (const auto& expected : cases) {
        const ShellResult result = RunGame(expected.arguments);
        EXPECT_EQ(result.status, expected.status) << expected.arguments;
        EXPECT_THAT(result.output, MatchesRegex(expected.line));
    }
    EXPECT_THAT(RunGame("--help").output, HasSubstr("--data-dir"));
}

TEST(Program, ReadsItsSettingsFromTheUsersConfigFolder) {
    const TemporaryFolder config;
    const auto runWith = [&](const std::string& settings) {
        config.Write("dino-islands/settings.toml", settings);
        return RunGame("--log-level off", "XDG_CONFIG_HOME='" + config.Path() + "'");
    };
    EXPECT_THAT(runWith("store = \"https://store.example/\"\n").output, HasSubstr("display"))
        << "good settings let it go on to open its window";
    EXPECT_THAT(runWith("site = \"ftp://site.example\"\n").output,
                HasSubstr("dino-islands: --site: expected an http or https address\n"));
    EXPECT_THAT(runWith("sight = \"https://site.example\"\n").output,
                MatchesRegex("(.|\n)*dino-islands: [^\n]*sight\n"));
}

TEST(Program, KeepsTheLanguageOfItsFirstStart) {
    const GameDataFolder data;
    const auto playIn = [&](const std::string& language) {
        PlayBriefly(data.Path(), language, {"LANG=" + language, "LC_ALL=" + language});
    };
    playIn("ko_KR.UTF-8");
    EXPECT_THAT(ReadFile(data.File()).value_or(""), HasSubstr("\"isKorean\":\"Korean\""));
    playIn("en_US.UTF-8");
    EXPECT_THAT(ReadFile(data.File()).value_or(""), HasSubstr("\"isKorean\":\"Korean\""));
}

}  // namespace
