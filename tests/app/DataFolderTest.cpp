#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/storage/Json.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

using testing::HasSubstr, testing::Not;

namespace {

namespace fs = std::filesystem;

constexpr char PREFERENCES[] = "preferences.json";
/// Consent given and Korean chosen, with the other values that the game keeps.
constexpr char STORED[] = R"({"applicationSetupTime":"638000000000000000","isCheckPrivacy":1,"isKorean":"Korean",)"
                          R"("lastPauseTime":"638000000000100000","playtimeSinceApplicationSetup":421.5})";
/// In wall-clock seconds.
constexpr double START_LIMIT = 60;
constexpr auto RUNNING = std::chrono::milliseconds(800);

/// The real program without a display. A test that runs as root plays an ordinary user, to whom permissions apply.
/// The program unloads the graphics driver as it ends, and the leak sanitizer would take the driver's global data for
/// lost; the game's own leaks are looked for in the playtests, which keep the driver loaded.
class Game : public ChildProcess {
public:
    explicit Game(const std::string& dataDir)
        : ChildProcess(Command(dataDir),
                       {"SDL_VIDEODRIVER=offscreen", "DISPLAY", "WAYLAND_DISPLAY", "MESA_SHADER_CACHE_DISABLE=true",
                        "HOME=/nonexistent", "LSAN_OPTIONS=detect_leaks=0"}) {}

    bool AwaitFirstPicture() { return AwaitLine("the first picture is shown", START_LIMIT); }

private:
    static std::vector<std::string> Command(const std::string& dataDir) {
        std::vector<std::string> words = {GAME_PROGRAM, "--data-dir", dataDir, "--log-level", "info"};
        if (geteuid() == 0) {
            words.insert(words.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
        }
        return words;
    }
};

/// A folder that an ordinary user may change.
class DataFolder : public TemporaryFolder {
public:
    DataFolder() { fs::permissions(Path(), fs::perms::all); }

    std::string File() const { return Path() + "/" + PREFERENCES; }

    void Store(std::string_view bytes) const {
        Write(PREFERENCES, bytes);
        fs::permissions(File(), fs::perms::all);
    }

    /// What the file holds, when it is a JSON object.
    std::optional<Json> Stored() const {
        auto json = Json::Parse(ReadFile(File()).value_or(""));
        return json && json->IsObject() ? json : std::nullopt;
    }
};

/// Starts the game, lets it run a little and asks it to end, as the system would.
void PlayBriefly(const std::string& dataDir, const std::string& why) {
    Game game(dataDir);
    ASSERT_TRUE(game.AwaitFirstPicture()) << why << ":\n" << game.Output();
    std::this_thread::sleep_for(RUNNING);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << why << ":\n" << game.Output();
    EXPECT_THAT(game.Output(), Not(HasSubstr("error:"))) << why;
}

void ExpectConsentAndKorean(const DataFolder& folder, const std::string& why) {
    const std::optional<Json> stored = folder.Stored();
    ASSERT_TRUE(stored) << why << ": " << ReadFile(folder.File()).value_or("no file");
    EXPECT_EQ((*stored)["isCheckPrivacy"].AsInt(), 1) << why;
    EXPECT_EQ((*stored)["isKorean"].AsString(), "Korean") << why;
}

TEST(DataFolder, KillingTheGameAroundItsWritesLosesNothingThatWasStored) {
    const DataFolder folder;
    folder.Store(STORED);
    // While it starts, and while it saves on its way out.
    for (const int milliseconds : {0, 40, 120, 300, 700, 1200}) {
        Game game(folder.Path());
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        game.Signal(SIGKILL);
        game.Wait();
        ExpectConsentAndKorean(folder, fmt::format("killed {} ms after the start", milliseconds));
    }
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
        const DataFolder folder;
        folder.Store(bytes);
        PlayBriefly(folder.Path(), what);
        EXPECT_TRUE(folder.Stored()) << what << ": the game stores anew";
    }

    const DataFolder folder;
    fs::create_directory(folder.File());
    PlayBriefly(folder.Path(), "a folder in the file's place");
}

TEST(DataFolder, AReadOnlyFolderKeepsWhatItHolds) {
    const DataFolder folder;
    folder.Store(STORED);
    fs::permissions(folder.File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    PlayBriefly(folder.Path(), "a read-only folder");
    ExpectConsentAndKorean(folder, "a read-only folder");
    EXPECT_EQ(ReadFile(folder.File()), STORED);
    fs::permissions(folder.Path(), fs::perms::all);
}

TEST(DataFolder, AKillDuringTheFirstStartLeavesAFolderThatStarts) {
    for (const int milliseconds : {100, 250, 500, 900}) {
        const DataFolder folder;
        {
            Game game(folder.Path());
            ASSERT_TRUE(game.AwaitFirstPicture()) << game.Output();
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            game.Signal(SIGKILL);
            game.Wait();
        }
        if (fs::exists(folder.File())) EXPECT_TRUE(folder.Stored()) << milliseconds << " ms";
        PlayBriefly(folder.Path(), fmt::format("after a kill {} ms into the first run", milliseconds));
    }
}

}  // namespace
