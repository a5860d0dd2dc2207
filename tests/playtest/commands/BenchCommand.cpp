/*
 * Measures how the game performs and prints two tables: a row of figures for each stage, then the
 * worst figures beside fixed targets. Run draws the floor scene, the whole tour and the floor
 * scene again in this process, with a StageMeter collecting frames, and then starts child
 * processes for the undrawn tour and for the launches. Each drawn part begins with a restart on a
 * fresh data folder, so none sees what the one before it saved. Missed targets are printed but do
 * not fail the command; exceptions do.
 */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "playtest/commands/Command.h"
#include "playtest/harness/Journey.h"
#include "playtest/harness/StageMeter.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WIDTH = 1280, HEIGHT = 720;
// Opened by name, so the content must hold a scene spelt exactly like this; FloorFrames checks
// that it opened.
constexpr char FLOOR_SCENE[] = "Floor";
/// In simulated seconds: the floor's pictures are uploaded in the first, and the rest are counted.
constexpr double FLOOR_SETTLING = 1, FLOOR_MEASURED = 3;
// Odd, so that Median picks a true middle: of 5 sorted values, the one at index 2.
constexpr int LAUNCHES = 5;
constexpr int RENDER_THREADS = 4;
/// In wall-clock seconds.
constexpr double LAUNCH_LIMIT = 30;
constexpr double MIB = 1 << 20;
// Both launched programs have to print this line, since Start stops its clock on it.
constexpr char FIRST_PICTURE[] = "the first picture is shown";

// Times are in seconds and memory in bytes. PrintTargets writes some of these limits out again as
// text, such as "1 ms", "33 ms" and "190 MiB", so a changed number needs its text changed as well.
struct Targets {
    static constexpr double SUBMITTED_P99 = 1e-3;
    static constexpr double WHOLE_MEDIAN_TO_FLOOR = 2.5;
    static constexpr int DRAW_CALLS = 30;
    static constexpr double AT_SWITCH = 33e-3;
    static constexpr double PEAK_MEMORY = 190 * MIB;
    static constexpr double FIRST_PICTURE_TO_BARE = 1.5;
    static constexpr double SIMULATION_SPEED = 100;
};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes a copy to sort. With an even count it gives the upper of the two middle values, so {1, 2,
// 3, 4} gives 3; no values give 0.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// The most memory that this process has held, in bytes.
double PeakMemory() {
    // The kernel keeps this high-water mark from the start of the process, so it also covers what
    // ran before the tour.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The figure is in kB after a label of six characters; stod skips the blanks before it and
        // stops at the unit, so "VmHWM: 102400 kB" gives 104857600 bytes, or 100 MiB.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024;
    }
    return 0;
}

std::string Verdict(bool isMet) {
    return isMet ? "met" : "MISSED";
}

/// Simulated seconds to the wall-clock second, over the tour without drawing. It runs in a process of its own, which
/// has never had a window.
double SimulationSpeed(CommandContext& context) {
    // Taken before the child starts, so its start-up counts as wall-clock time too.
    const Clock::time_point start = Clock::now();
    ChildProcess tour({"/proc/self/exe", "tour", "--seed", std::to_string(context.playtest.Seed())});
    const int status = tour.Wait();
    const double wall = SecondsSince(start);
    const std::string& trace = tour.Output();
    // The search starts just before the final newline, so it finds the end of the line before the
    // last: in "1 a\n25 b\n" that is index 3, and the last line starts at 4. With a single line
    // rfind gives npos, and adding 1 wraps that to 0.
    const size_t lastLine = trace.rfind('\n', trace.size() - 2) + 1;
    if (status != 0 || trace.empty()) throw PlaytestFailure("the tour fails:\n" + trace.substr(lastLine));
    // The last trace line begins with its simulated time: 1800 there after 12 seconds of
    // wall-clock time gives 150.
    return std::stod(trace.substr(lastLine)) / wall;
}

// Drawing is switched on after the restart and before a scene opens, so the scene's first frames
// are drawn too.
void StartDrawing(CommandContext& context, const std::string& dataDir) {
    context.restart(context.playtest.Seed(), dataDir);
    Graphics::SetDrawing(true);
}

struct Tour {
    std::vector<StageMeter::Row> rows;
    double firstFrame = 0;
    double peakMemory = 0;
    size_t peakTextureBytes = 0;
};

/// Each stage's frames over the tour, from a fresh install.
Tour DrawnTour(CommandContext& context) {
    const TemporaryFolder dataDir;
    StartDrawing(context, dataDir.Path());
    // Made before the first scene opens, so that it sees the start of the tour as well.
    const StageMeter meter(context.playtest, context.solver);
    context.OpenFirstScene();
    PlayIslands(context.solver, IslandScenes());
    return {meter.Rows(), meter.FirstFrame(), PeakMemory(), meter.PeakTextureBytes()};
}

StageMeter::Row FloorFrames(CommandContext& context) {
    const TemporaryFolder dataDir;
    StartDrawing(context, dataDir.Path());
    context.playtest.OpenScene(FLOOR_SCENE);
    if (Scenes::Current() != FLOOR_SCENE) throw PlaytestFailure("the content holds no floor scene");
    context.playtest.Wait(FLOOR_SETTLING);
    // Made after the settling time, so the upload frames stay out of the floor's figures.
    const StageMeter meter(context.playtest, context.solver);
    context.playtest.Wait(FLOOR_MEASURED);
    return meter.Rows().front();
}

struct Launch {
    /// In wall-clock seconds, from the start of the process.
    double firstPicture = 0;
    double peakMemory = 0;
};

/// The median of several starts of a program beside this one, without a display.
Launch Start(const std::string& program) {
    std::vector<double> firstPictures, peakMemories;
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        const TemporaryFolder dataDir;
        const Clock::time_point start = Clock::now();
        ChildProcess child({program, "--data-dir", dataDir.Path(), "--log-level", "info"},
                           {"SDL_VIDEODRIVER=offscreen", "DISPLAY", "WAYLAND_DISPLAY"});
        if (!child.AwaitLine(FIRST_PICTURE, LAUNCH_LIMIT)) {
            throw PlaytestFailure(fmt::format("{} shows no picture:\n{}", program, child.Output()));
        }
        firstPictures.push_back(SecondsSince(start));
        // The child is killed as soon as its picture is up, and its peak memory is read once it
        // has ended.
        child.Signal(SIGKILL);
        child.Wait();
        peakMemories.push_back(double(child.PeakMemory()));
    }
    return {Median(firstPictures), Median(peakMemories)};
}

void PrintRows(const std::vector<StageMeter::Row>& rows, const StageMeter::Row& floor) {
    std::cout << fmt::format("{:<36} {:>7} {:>14} {:>13} {:>11} {:>11}\n", "stage", "frames", "update p99 ms",
                             "frame med ms", "draw calls", "switch ms");
    const auto print = [](const StageMeter::Row& row) {
        const double atSwitch = row.LongestAtSwitch();
        std::cout << fmt::format("{:<36} {:>7} {:>14.3f} {:>13.2f} {:>11} {:>11}\n", row.stage, row.frames.size(),
                                 row.Percentile(0.99, &StageMeter::Frame::submitted) * 1e3,
                                 row.Percentile(0.5, &StageMeter::Frame::whole) * 1e3, row.MostDrawCalls(),
                                 atSwitch > 0 ? fmt::format("{:.1f}", atSwitch * 1e3) : "-");
    };
    for (const auto& row : rows) print(row);
    print(floor);
}

// Takes the worst stage for each figure separately, so one line may come from one stage and the
// next from another. The launches game and bare have the same type, so swapping them compiles and
// turns the start-up ratio upside down.
void PrintTargets(const Tour& tour, const StageMeter::Row& floor, const Launch& game, const Launch& bare,
                  double simulationSpeed) {
    double submitted = 0, wholeToFloor = 0, atSwitch = 0;
    int drawCalls = 0;
    const double floorMedian = floor.Percentile(0.5, &StageMeter::Frame::whole);
    for (const auto& row : tour.rows) {
        submitted = std::max(submitted, row.Percentile(0.99, &StageMeter::Frame::submitted));
        // Relative to the floor, so that the machine's own speed largely cancels out: a stage at 9
        // ms over a floor of 4 ms gives 2.25, within the limit of 2.5.
        wholeToFloor = std::max(wholeToFloor, row.Percentile(0.5, &StageMeter::Frame::whole) / floorMedian);
        drawCalls = std::max(drawCalls, row.MostDrawCalls());
        atSwitch = std::max(atSwitch, row.LongestAtSwitch());
    }
    const auto line = [](std::string_view figure, const std::string& value, const std::string& target, bool isMet) {
        std::cout << fmt::format("{:<52} {:>18} {:>14}  {}\n", figure, value, target, Verdict(isMet));
    };
    std::cout << fmt::format("\n{:<52} {:>18} {:>14}\n", "worst of all stages", "measured", "target");
    line("update and draw submission, 99th percentile", fmt::format("{:.3f} ms", submitted * 1e3), "1 ms",
         submitted <= Targets::SUBMITTED_P99);
    line("whole frame on software rendering, median", fmt::format("{:.2f} x floor", wholeToFloor),
         fmt::format("{} x floor", Targets::WHOLE_MEDIAN_TO_FLOOR), wholeToFloor <= Targets::WHOLE_MEDIAN_TO_FLOOR);
    line("draw calls in a frame", fmt::format("{}", drawCalls), fmt::format("{}", Targets::DRAW_CALLS),
         drawCalls <= Targets::DRAW_CALLS);
    line("longest frame at a scene switch or stage change", fmt::format("{:.1f} ms", atSwitch * 1e3), "33 ms",
         atSwitch <= Targets::AT_SWITCH);
    line(fmt::format("peak memory over the tour (a bare window: {:.0f} MiB)", bare.peakMemory / MIB),
         fmt::format("{:.0f} MiB", tour.peakMemory / MIB), "190 MiB", tour.peakMemory <= Targets::PEAK_MEMORY);
    const double firstPicture = game.firstPicture / bare.firstPicture;
    line(fmt::format("first picture, {:.3f} s (a bare window: {:.3f} s)", game.firstPicture, bare.firstPicture),
         fmt::format("{:.2f} x bare", firstPicture), fmt::format("{} x bare", Targets::FIRST_PICTURE_TO_BARE),
         firstPicture <= Targets::FIRST_PICTURE_TO_BARE);
    line("simulation without drawing", fmt::format("{:.0f} x real time", simulationSpeed), "100 x real time",
         simulationSpeed >= Targets::SIMULATION_SPEED);
    std::cout << fmt::format("the floor, one full-screen picture: {:.2f} ms a frame\n", floorMedian * 1e3);
    std::cout << fmt::format("the first frame, in which the program starts: {:.1f} ms\n", tour.firstFrame * 1e3);
    std::cout << fmt::format("textures on the graphics card at most: {:.0f} MiB\n",
                             double(tour.peakTextureBytes) / MIB);
}

void Run(CommandContext& context) {
    if (IslandScenes().empty()) throw PlaytestFailure("the content holds no island");
    // Mesa's software renderer would otherwise take every core, and its figures would follow the machine's load.
    setenv("LP_NUM_THREADS", std::to_string(RENDER_THREADS).c_str(), 0);
    // A window that --window opened is kept, with its own size.
    if (!Window::Current()) context.playtest.OpenWindow(WIDTH, HEIGHT);
    // The floor before and after the tour, of which the quicker counts, lest a busy moment flatter the stages.
    const StageMeter::Row floorBefore = FloorFrames(context);
    const Tour tour = DrawnTour(context);
    const StageMeter::Row floorAfter = FloorFrames(context);
    const StageMeter::Row& floor = std::min(floorBefore, floorAfter, [](const auto& one, const auto& other) {
        return one.Percentile(0.5, &StageMeter::Frame::whole) < other.Percentile(0.5, &StageMeter::Frame::whole);
    });
    const double simulationSpeed = SimulationSpeed(context);
    const Launch bare = Start(Folders::Program() + "/bare-window");
    const Launch game = Start(Folders::Program() + "/dino-islands");

    PrintRows(tour.rows, floor);
    PrintTargets(tour, floor, game, bare, simulationSpeed);
}

// The trace is kept off standard output, where the tables go.
const bool IS_REGISTERED = Command::Register({
    .name = "bench",
    .help = "Measure each stage's frames over the tour, the floor, peak memory, start-up and simulation speed",
    .run = Run,
    .printsTrace = false,
});

}  // namespace
