/*
 * Starts the engine without a window, loads one scene, opens the window, and hands both to the
 * main loop. Command-line options are parsed first, because the log level and the project folder
 * must be set before the engine starts. A failure to start is thrown as an exception, which ends
 * as one line on standard error and exit code 1.
 */
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/platform/Folders.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemDevice.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "tools/SheetMusicIntoDataConverter/SheetMusicGenerator.h"

namespace {

constexpr char NAME[] = "chart-tool";
constexpr char TITLE[] = "Note chart · 악보 만들기";
constexpr char SCENE[] = "SheetMusicIntoDataConverter";

struct Options {
    // Folding is done on the text alone: "/a/b/../c" becomes "/a/c" without a look at the disk, so
    // the folder need not exist yet.
    std::string project =
        std::filesystem::path(Folders::Program() + "/" + PROJECT_FROM_PROGRAM).lexically_normal().string();
    bool verbose = false;
};

void Run(const Options& options) {
    SheetMusicGenerator::projectFolder = options.project;
    const WindowOptions shape{.title = TITLE};
    // Declared before the engine, although filled much later, so that it is destroyed after the
    // engine and the scene.
    std::optional<Window> window;
    const std::string content = Folders::Program() + "/" + CONTENT_FROM_PROGRAM;
    Engine engine({.contentFolders = {content}, .dataDir = Folders::UserData(NAME), .seed = 1});
    Platform::Get().SetDevice(std::make_unique<SystemDevice>());
    if (!Scenes::Has(SCENE)) throw std::runtime_error("the tool's content is missing from " + content);
    Graphics::ExpectWindow(Window::ExpectedPixelSize(shape));
    const auto scene = Scenes::Load(SCENE);
    window.emplace(shape);
    engine.AwaitBackgroundWork();
    engine.Frame(0);
    // Asked only after background work has ended and one frame of zero length has run, so a
    // failure that shows up that late still counts.
    if (scene->HasFailed()) throw std::runtime_error("the tool's scene cannot be loaded");
    RunMainLoop(engine, *window);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Draws a note chart of the rhythm game on a grid and writes it into the project.", NAME);
    Options options;
    cli.add_option("--project", options.project, "The project folder, whose chart is written")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_flag("--verbose", options.verbose, "Print the log's information lines, the path written among them");
    try {
        cli.parse(argc, argv);
        Log::SetLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
        Run(options);
        return 0;
    } catch (const CLI::ParseError& error) {
        // A parse error is also a std::exception, so it must be caught first. A request for help
        // arrives here too, and exits with 0.
        return cli.exit(error);
    } catch (const std::exception& error) {
        std::cerr << NAME << ": " << error.what() << '\n';
        return 1;
    }
}
