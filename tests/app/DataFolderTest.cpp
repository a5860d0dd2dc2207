/*
 * Plays the real game on data folders that are killed over, damaged or read-only, and looks at the
 * preferences file afterwards. The tests store a file or leave it out, run the game in a process
 * of its own, wait for that process to end and only then read the file. A later ordinary run shows
 * that the game still starts and ends well on what was left.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/Game.h"

namespace {

namespace fs = std::filesystem;

/// Consent given and Korean chosen, with the other values that the game keeps.
constexpr char STORED[] = R"({"applicationSetupTime":"638000000000000000","isCheckPrivacy":1,"isKorean":"Korean",)"
                          R"("lastPauseTime":"638000000000100000","playtimeSinceApplicationSetup":421.5})";

// The assertion leaves only this helper when the file is missing or is no JSON object; the calling
// test goes on to its next round.
void ExpectConsentAndKorean(const GameDataFolder& folder, const std::string& why) {
    const std::optional<Json> stored = folder.Stored();
    ASSERT_TRUE(stored) << why << ": " << ReadFile(folder.File()).value_or("no file");
    EXPECT_EQ((*stored)["isCheckPrivacy"].AsInt(), 1) << why;
    EXPECT_EQ((*stored)["isKorean"].AsString(), "Korean") << why;
}

// All rounds share one folder, so each starts from what the kill before it left, and damage done
// in one round would show in the next.
TEST(DataFolder, KillingTheGameAroundItsWritesLosesNothingThatWasStored) {
    const GameDataFolder folder;
    folder.Store(STORED);
    // While it starts, and while it saves on its way out.
    for (const int milliseconds : {0, 40, 120, 300, 700, 1200}) {
        Game game(folder.Path());
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        game.Signal(SIGKILL);
        // The process must be gone before the file is read, or it could still be writing.
        game.Wait();
        ExpectConsentAndKorean(folder, fmt::format("killed {} ms after the start", milliseconds));
    }
    // The kill now follows the request to end by 0 to 50 ms, to fall at different points of the
    // shutdown.
    for (const int milliseconds : {0, 1, 3, 8, 20, 50}) {
        Game game(folder.Path());
        ASSERT_TRUE(game.AwaitFirstPicture()) << game.Output();
        game.Signal(SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        game.Signal(SIGKILL);
        game.Wait();
        ExpectConsentAndKorean(folder, fmt::format("killed {} ms after being asked to end", milliseconds));
    }
    PlayBriefly(folder.Path(), "after the kills");
    ExpectConsentAndKorean(folder, "after a whole run");
}

TEST(DataFolder, TheGameStartsOverAnyFileThatItCannotRead) {
    const std::string valid = STORED;
    // The cut after a key leaves `{"applicationSetupTime"`, without a value. The binary case gives
    // its length because a zero byte would otherwise end the string.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"cut after a key", valid.substr(0, valid.find(':'))},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
        {"not UTF-8", "{\"isKorean\":\"\xc3\x28\"}"},
        {"deeply nested", std::string(100000, '[')},
        {"of other types", R"({"isCheckPrivacy":"yes","isKorean":[1,2],"playtimeSinceApplicationSetup":{}})"},
        {"not an object", "[1,2,3]"},
    };
    for (const auto& [what, bytes] : cases) {
        // A fresh folder for each case, so that a file the game has repaired cannot help the next
        // one.
        const GameDataFolder folder;
        folder.Store(bytes);
        PlayBriefly(folder.Path(), what);
        EXPECT_TRUE(folder.Stored()) << what << ": the game stores anew";
    }

    const GameDataFolder folder;
    // Here only a start and an end without errors are asked for, not a stored file.
    fs::create_directory(folder.File());
    PlayBriefly(folder.Path(), "a folder in the file's place");
}

TEST(DataFolder, AReadOnlyFolderKeepsWhatItHolds) {
    const GameDataFolder folder;
    folder.Store(STORED);
    // The file is closed to writing as well as its folder: a file that may not be written could
    // still be replaced by a new one if the folder allowed it.
    fs::permissions(folder.File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    PlayBriefly(folder.Path(), "a read-only folder");
    ExpectConsentAndKorean(folder, "a read-only folder");
    // Compared byte by byte, so even the same values written in another form would fail.
    EXPECT_EQ(ReadFile(folder.File()), STORED);
    // Files can be deleted from the folder only once it may be written again.
    fs::permissions(folder.Path(), fs::perms::all);
}

TEST(DataFolder, AKillDuringTheFirstStartLeavesAFolderThatStarts) {
    for (const int milliseconds : {100, 250, 500, 900}) {
        const GameDataFolder folder;
        {
            Game game(folder.Path());
            ASSERT_TRUE(game.AwaitFirstPicture()) << game.Output();
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            game.Signal(SIGKILL);
            game.Wait();
        }
        // No file at all is a fair outcome of an early kill; a file that is there must be a whole
        // JSON object.
        if (fs::exists(folder.File())) EXPECT_TRUE(folder.Stored()) << milliseconds << " ms";
        PlayBriefly(folder.Path(), fmt::format("after a kill {} ms into the first run", milliseconds));
    }
}

}  // namespace
