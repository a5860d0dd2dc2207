/*
 * Runs the game as a user would from a shell and checks its exit status, its messages and what it
 * keeps. The tests of arguments and settings run without a display, so a run whose settings are
 * good still stops, but with a message about the display; that message is the sign that everything
 * before it was accepted. The language test plays the game properly, twice on one data folder.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "support/Shell.h"

using testing::HasSubstr, testing::MatchesRegex;

namespace {

/// From another working directory and without a display. `environment` holds settings such as "LANG=C".
ShellResult RunGame(const std::string& arguments, const std::string& environment = "") {
    // The arguments are left to the shell to split, so a case can quote a value with a space in
    // it. The variables in `environment` are set after the others are removed.
    return RunShell("cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR " + environment +
                    " '" GAME_PROGRAM "' " + arguments);
}

// The expression must match the whole output, and `[^\n]*` cannot cross a line end, so a second
// line fails the case. Status 1 stands for the missing display, 2 for a bad argument or setting.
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
    // Each call writes the file over the last one in the same folder, so the calls do not add up.
    const auto runWith = [&](const std::string& settings, const std::string& arguments = "") {
        config.Write("dino-islands/settings.toml", settings);
        return RunGame("--log-level off " + arguments, "XDG_CONFIG_HOME='" + config.Path() + "'");
    };
    EXPECT_THAT(runWith("# the maker's\nstore = \"https://store.example/\"  # with its apps\n\n").output,
                HasSubstr("display"))
        << "good settings let it go on to open its window";
    // The address in the file would be refused by itself, as the first of the faults below shows;
    // reaching the display means that the command line's took its place.
    EXPECT_THAT(runWith("site = 'ftp://site.example'\n", "--site https://site.example").output, HasSubstr("display"))
        << "the command line overrides the file";

    // Each says what is wrong and where.
    const struct {
        const char* settings;
        const char* message;
    } faults[] = {
        {"site = \"ftp://site.example\"\n", "settings.toml:1: site: expected an http or https address"},
        {"store = \"https://store.example\"\ncolour = \"red\"\n",
         "settings.toml:2: there is no setting 'colour'; the settings are server, site, store"},
        {"server = 42\n", "settings.toml:1: server: expected a value in quotes, as server = \"https://...\", not 42"},
        {"\nserver = \"https://promo.example\n", "settings.toml:2: server: expected a value in quotes"},
        {"server\n", "settings.toml:1: expected a setting, as name = \"value\", not 'server'"},
        {"site = \"https://a.example\"\nsite = \"https://b.example\"\n", "settings.toml:2: site is set twice"},
    };
    for (const auto& fault : faults) {
        const ShellResult result = runWith(fault.settings);
        EXPECT_EQ(result.status, 2) << fault.settings;
        EXPECT_THAT(result.output, HasSubstr(fault.message)) << fault.settings;
        EXPECT_THAT(result.output, HasSubstr(config.Path() + "/dino-islands/settings.toml:")) << "the whole path";
    }
}

// The first start stores Korean from its locale. The second runs on the same folder in an English
// locale, and must keep the stored choice.
TEST(Program, KeepsTheLanguageOfItsFirstStart) {
    const GameDataFolder data;
    const auto playIn = [&](const std::string& language) {
        // Both are set because `LC_ALL` outranks `LANG`, and one inherited from the test's own
        // surroundings would otherwise decide.
        PlayBriefly(data.Path(), language, {"LANG=" + language, "LC_ALL=" + language});
    };
    playIn("ko_KR.UTF-8");
    // A missing file reads as empty text and fails here. The match is on the bytes as stored, with
    // no space after the colon.
    EXPECT_THAT(ReadFile(data.File()).value_or(""), HasSubstr("\"isKorean\":\"Korean\""));
    playIn("en_US.UTF-8");
    EXPECT_THAT(ReadFile(data.File()).value_or(""), HasSubstr("\"isKorean\":\"Korean\""));
}

}  // namespace
