#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/platform/MainLoop.h"
#include "engine/storage/Json.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

/// The real program without a display. A test that runs as root plays an ordinary user, to whom permissions apply.
/// The program unloads the graphics driver as it ends, and the leak sanitizer would take the driver's global data for
/// lost; the game's own leaks are looked for in the playtests, which keep the driver loaded.
class Game : public ChildProcess {
public:
    /// In wall-clock seconds.
    static constexpr double START_LIMIT = 60;

    /// `environment` changes the test's own further, as for `ChildProcess`.
    explicit Game(const std::string& dataDir, const std::vector<std::string>& environment = {})
        : ChildProcess(Command(dataDir), Environment(environment)) {}

    bool AwaitFirstPicture() { return AwaitLine(FIRST_PICTURE_LINE, START_LIMIT); }

private:
    static std::vector<std::string> Command(const std::string& dataDir) {
        std::vector<std::string> words = {GAME_PROGRAM, "--data-dir", dataDir, "--log-level", "info"};
        if (geteuid() == 0) {
            words.insert(words.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
        }
        return words;
    }

    static std::vector<std::string> Environment(const std::vector<std::string>& more) {
        std::vector<std::string> all = {"SDL_VIDEODRIVER=offscreen", "DISPLAY",
                                        "WAYLAND_DISPLAY",           "MESA_SHADER_CACHE_DISABLE=true",
                                        "HOME=/nonexistent",         "LSAN_OPTIONS=detect_leaks=0"};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }
};

/// A data folder for the game that an ordinary user may change.
class GameDataFolder : public TemporaryFolder {
public:
    static constexpr char PREFERENCES[] = "preferences.json";

    GameDataFolder() { std::filesystem::permissions(Path(), std::filesystem::perms::all); }

    std::string File() const { return Path() + "/" + PREFERENCES; }

    void Store(std::string_view bytes) const {
        Write(PREFERENCES, bytes);
        std::filesystem::permissions(File(), std::filesystem::perms::all);
    }

    /// What the file holds, when it is a JSON object.
    std::optional<Json> Stored() const {
        auto json = Json::Parse(ReadFile(File()).value_or(""));
        return json && json->IsObject() ? json : std::nullopt;
    }
};

/// Starts the game, lets it run a little and asks it to end, as the system would. `environment` as for `Game`.
inline void PlayBriefly(const std::string& dataDir, const std::string& why,
                        const std::vector<std::string>& environment = {}) {
    constexpr auto RUNNING = std::chrono::milliseconds(800);
    Game game(dataDir, environment);
    ASSERT_TRUE(game.AwaitFirstPicture()) << why << ":\n" << game.Output();
    std::this_thread::sleep_for(RUNNING);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << why << ":\n" << game.Output();
    EXPECT_THAT(game.Output(), testing::Not(testing::HasSubstr("error:"))) << why;
}
