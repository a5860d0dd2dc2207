/*
 * Runs the program from its command line to its exit code. The parser writes straight into one
 * Options, the settings file then fills what the command line left open, and Play builds the
 * engine, installs the app in it, loads the first scene and enters the main loop. SETTINGS is the
 * one table behind both sources of addresses, so a row added there becomes an option and a file
 * setting together. Failures travel as exceptions to main, which prints them and chooses the exit
 * code.
 */
#include <iostream>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/desktop/Desktop.h"
#include "app/desktop/SettingsFile.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/net/Url.h"
#include "engine/platform/Folders.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemDevice.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr int FAILED = 1;
// For a bad command line or settings file; whatever else goes wrong gives FAILED.
constexpr int BAD_USAGE = 2;

const std::map<std::string, LogLevel> LOG_LEVELS = {
    {"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}, {"off", LogLevel::Off}};

/// In the user's config folder. It holds the same settings as the command line, as `site = "https://..."`.
constexpr char SETTINGS_FILE[] = "settings.toml";

// The initial values are the defaults that the help shows. The settings file's default is filled
// in by DescribeSettings, as it depends on the config folder.
struct Options {
    bool fullscreen = false;
    std::string dataDir = Folders::UserData(Desktop::NAME);
    std::string logLevel = "warning";
    std::string settingsFile;
    Settings settings;
};

/// A setting of the command line and of the settings file, which the command line overrides.
struct SettingDescription {
    // Without the leading dashes: the command line adds them, and the file uses the name as it
    // stands.
    const char* name;
    std::string Settings::*value;
    const char* help;
};

const SettingDescription SETTINGS[] = {
    {"server", &Settings::server, "The promotion server; the game plays offline without one"},
    {"site", &Settings::site, "The maker's site, with the terms of use and the privacy policy"},
    {"store", &Settings::store, "The app store that shows the maker's apps"},
    {"package-info", &Settings::packageInfo, "The package-info server, which the title screen asks"},
};

/// Takes an http or https address, and drops the slashes at its end.
std::string CheckAddress(std::string& address) {
    // The result follows the parser's convention for validators: a message refuses, an empty
    // string accepts. The address is changed in place, so one that ends in "/app//" comes out
    // ending in "/app".
    if (!Url::IsWeb(address)) return "expected an http or https address";
    while (address.ends_with('/')) address.pop_back();
    return "";
}

// The parser keeps references into options and writes through them when it parses, so options must
// stay where it is until then.
void DescribeSettings(CLI::App& cli, Options& options) {
    for (const SettingDescription& setting : SETTINGS) {
        cli.add_option(std::string("--") + setting.name, options.settings.*setting.value, setting.help)
            ->option_text("URL")
            ->transform(CLI::Validator(CheckAddress, "URL"));
    }
    const std::string folder = Folders::UserConfig(Desktop::NAME);
    options.settingsFile = folder.empty() ? "" : folder + "/" + SETTINGS_FILE;
    cli.add_option("--config", options.settingsFile, "A file of these settings")
        ->type_name("FILE")
        ->capture_default_str();
}

/// Takes from the settings file what the command line has not given. The file at its usual place may be absent;
/// one that is named must be there.
void ReadSettingsFile(const CLI::App& cli, Options& options) {
    // There is no path when the user has no config folder and none was named.
    if (options.settingsFile.empty()) return;
    const std::optional<std::string> text = ReadFile(options.settingsFile);
    if (!text) {
        // The path alone cannot tell the default from a named file, so the count of the option
        // decides whether a file that cannot be read is an error.
        if (cli.count("--config") == 0) return;
        throw SettingsFile::Error(options.settingsFile + ": cannot be read");
    }
    std::vector<std::string> names;
    for (const SettingDescription& setting : SETTINGS) names.emplace_back(setting.name);
    const SettingsFile file(options.settingsFile, *text, names);
    for (const SettingDescription& setting : SETTINGS) {
        const auto found = file.Values().find(setting.name);
        // The count, not an empty value, shows that the command line has spoken. A file value that
        // it overrides is skipped before its address is checked, though its line has still had to
        // parse.
        if (found == file.Values().end() || cli.count(std::string("--") + setting.name) > 0) continue;
        std::string value = found->second.text;
        // The check works on a copy, because the file's values are const, and the trimmed copy is
        // what gets stored.
        if (const std::string refusal = CheckAddress(value); !refusal.empty())
            throw file.Refusal(setting.name, refusal);
        options.settings.*setting.value = value;
    }
}

void DescribeOptions(CLI::App& cli, Options& options) {
    cli.set_version_flag("--version", fmt::format("{} {}", Desktop::TITLE, Desktop::Version()));
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    cli.add_option("--data-dir", options.dataDir, "Where preferences and downloaded pictures are kept")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_option("--log-level", options.logLevel, "The least that is printed on standard error")
        ->check(CLI::IsMember(LOG_LEVELS))
        ->capture_default_str();
    DescribeSettings(cli, options);
}

void Play(const Options& options) {
    const WindowOptions shape{.title = Desktop::TITLE, .fullscreen = options.fullscreen};
    // Opened once the first scene has begun to load, which takes about as long; it outlasts the engine.
    std::optional<Window> window;
    const std::string content = Folders::Program() + "/" + CONTENT_FROM_PROGRAM;
    // A fresh seed for each run, so that chance differs between them.
    Engine engine({.contentFolders = {content}, .dataDir = options.dataDir, .seed = std::random_device()()});
    Platform::Get().SetDevice(std::make_unique<SystemDevice>());
    // The installation writes to the engine's Platform and must come before the first scene loads.
    Desktop::Install(options.settings);

    if (!Scenes::Has(Desktop::FIRST_SCENE)) throw std::runtime_error("the game's content is missing from " + content);
    // The window does not exist yet, so the graphics are told its expected size before the scene
    // starts to load.
    Graphics::ExpectWindow(Window::ExpectedPixelSize(shape));
    const auto firstScene = Scenes::Load(Desktop::FIRST_SCENE);
    window.emplace(shape);
    // The load has to end before its result can be asked for. The frame of zero seconds lets the
    // scenes update once without moving the clock on.
    engine.AwaitBackgroundWork();
    engine.Frame(0);
    if (firstScene->HasFailed()) throw std::runtime_error("the first scene cannot be loaded");
    // Sounds that have begun by then are heard from where they are.
    RunMainLoop(engine, *window, [] { AudioSystem::Get().OpenSpeakers(); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("A touch game about dinosaurs for small children, in Korean and English.", Desktop::NAME);
    Options options;
    DescribeOptions(cli, options);
    try {
        cli.parse(argc, argv);
        ReadSettingsFile(cli, options);
        // The lookup cannot miss: the default is a key of the map, and the parser accepts no other
        // words than its keys.
        Log::SetLevel(LOG_LEVELS.at(options.logLevel));
        Play(options);
        return 0;
    } catch (const CLI::Success& answered) {
        // Help and version requests arrive as exceptions too. Success is itself a ParseError, so
        // this handler must stand before the general one, which would report the request as bad
        // usage.
        return cli.exit(answered);
    } catch (const std::exception& error) {
        std::cerr << Desktop::NAME << ": " << error.what() << '\n';
        const bool isUsage =
            dynamic_cast<const CLI::ParseError*>(&error) || dynamic_cast<const SettingsFile::Error*>(&error);
        return isUsage ? BAD_USAGE : FAILED;
    }
}
