#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "islands/corythosaurus/rhythm/CorythosaurusGame3.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/Shell.h"
#include "support/TemporaryFolder.h"
#include "tools/SheetMusicIntoDataConverter/SheetMusicGenerator.h"

namespace {

using testing::ElementsAre;

constexpr char XVFB[] = "/usr/bin/Xvfb";
constexpr char XDOTOOL[] = "/usr/bin/xdotool";
/// In wall-clock seconds.
constexpr double START_LIMIT = 60;
/// What a person leaves between a click and typing, at least a few frames even of a slow build.
constexpr double PAUSE = 0.6;

/// A display of its own, on a screen of the design's size.
class VirtualDisplay {
public:
    VirtualDisplay() : _server({XVFB, "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"}) {
        // The server writes its display's number alone on a line once it takes clients.
        while (_server.AwaitLine("\n", START_LIMIT)) {
            for (std::string_view rest = _server.Output(); !rest.empty();) {
                const std::string_view line = rest.substr(0, rest.find('\n'));
                rest.remove_prefix(std::min(rest.size(), line.size() + 1));
                if (!line.empty() && line.find_first_not_of("0123456789") == std::string_view::npos) {
                    _name = fmt::format(":{}", line);
                    return;
                }
            }
        }
    }

    /// Lets the server take its lock and socket away.
    ~VirtualDisplay() {
        _server.Signal(SIGTERM);
        _server.Wait();
    }

    const std::string& Name() const { return _name; }

private:
    ChildProcess _server;
    std::string _name;
};

/// The tool in a real window, played with a real mouse and keyboard through the display server, and its grid laid
/// out beside it in the test's own engine, to know where the cells are.
class ChartToolWindowTest : public EngineTest {
protected:
    /// Window pixels, y down, for a world point of the 1280 × 720 window.
    static std::string At(Vec2 world) {
        return fmt::format("mousemove {} {} click 1", int(world.x), int(720 - world.y));
    }

    Ref<SceneObject> Cell(int row, int bar, int beat, int cell) const {
        return generator->contentsObj->Child(row)->Child(bar + 1)->Child(beat)->Child(cell);
    }
    /// Above the marker that the cell may hold already.
    std::string AtCell(int row, int bar, int beat, int cell) const {
        const Rect rect = RectTransform::Of(Cell(row, bar, beat, cell))->WorldRect();
        return At({rect.Center().x, rect.max.y - rect.Width() / 4});
    }
    /// On the first marker that the cell holds.
    std::string AtMarker(int row, int bar, int beat, int cell) const {
        const Rect rect = RectTransform::Of(Cell(row, bar, beat, cell))->WorldRect();
        return At({rect.Center().x, rect.min.y + rect.Width() / 2});
    }
    /// Empties a field of the form's width and types into it: two commands.
    static std::string Type(std::string_view text) {
        return fmt::format("key --delay 80 BackSpace BackSpace BackSpace BackSpace\ntype --delay 80 {}", text);
    }

    Ref<SheetMusicGenerator> generator;
};

TEST_F(ChartToolWindowTest, AChartTypedAndClickedInTheWindowPlaysInTheRhythmGame) {
    if (!std::filesystem::exists(XVFB) || !std::filesystem::exists(XDOTOOL)) GTEST_SKIP() << "needs Xvfb and xdotool";

    // The same grid in the test's engine shows where the window's cells and options lie.
    OpenScene("SheetMusicIntoDataConverter");
    generator = World::FindComponent<SheetMusicGenerator>();
    const std::pair<const char*, const char*> typed[] = {{"offset", "0.5"}, {"bpm", "120"}, {"rows", "2"},
                                                         {"bars", "2"},     {"beat1", "4"}, {"beat2", "4"}};
    for (const auto& [field, text] : typed) Find("form")->Find(field)->GetComponent<InputField>()->SetText(text);
    generator->OnClickGenerateMusicSheet();
    const Ref<SceneObject> list = Find("CharacterList");
    const auto middle = [](Ref<SceneObject> object) { return RectTransform::Of(object)->WorldRect().Center(); };
    const auto field = [&](const char* name) { return At(middle(Find("form")->Find(name))); };
    list->GetComponent<Dropdown>()->Show();
    const std::string tubalo = At(middle(list->Find("list/투발로"))), wenna = At(middle(list->Find("list/웨나")));
    const std::string choose = At(middle(list));

    const VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "the display server did not start";
    const TemporaryFolder project;
    ChildProcess tool({CHART_TOOL_PROGRAM, "--project", project.Path(), "--verbose"},
                      {"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER=dummy",
                       "MESA_SHADER_CACHE_DISABLE=true", "LSAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(tool.AwaitLine(FIRST_PICTURE_LINE, START_LIMIT)) << tool.Output();

    const std::vector<std::string> steps = {// The first click gives the window the keyboard's focus.
                                            At({640, 100}), field("offset"), Type("0.5"), "key Tab", Type("120"),
                                            "key Tab", Type("2"), "key Tab", Type("2"), "key Return", field("generate"),
                                            // Tubalo is chosen at first.
                                            AtCell(0, 1, 0, 0), choose, wenna, AtCell(0, 1, 0, 0), AtCell(1, 1, 3, 3),
                                            AtCell(0, 0, 2, 0), AtMarker(0, 0, 2, 0), choose, tubalo,
                                            AtCell(1, 0, 1, 0), field("export")};
    for (const std::string& step : steps) {
        std::string_view commands = step;
        while (!commands.empty()) {
            const std::string_view command = commands.substr(0, commands.find('\n'));
            commands.remove_prefix(std::min(commands.size(), command.size() + 1));
            const ShellResult result = RunShell(fmt::format("DISPLAY={} {} {}", display.Name(), XDOTOOL, command));
            ASSERT_EQ(result.status, 0) << command << ": " << result.output;
            std::this_thread::sleep_for(std::chrono::duration<double>(PAUSE));
        }
    }
    const std::string path = project.Path() + "/" + SheetMusicGenerator::DEFAULT_MUSIC_SHEET_XML_SAVE_PATH;
    ASSERT_TRUE(tool.AwaitLine(path, START_LIMIT)) << tool.Output();
    tool.Signal(SIGTERM);
    EXPECT_EQ(tool.Wait(), 0) << tool.Output();
    EXPECT_THAT(tool.Output(), testing::Not(testing::HasSubstr("error:")));

    const std::string chart = ReadFile(path).value_or("");
    EXPECT_EQ(chart,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<root startOffset=\"0.5\" bpm=\"120\" spb=\"0.5\">\n"
              "  <note row=\"0\" bar=\"1\" type=\"single\" time=\"2\" beatIndex=\"4\" index=\"0\">투발로</note>\n"
              "  <note row=\"0\" bar=\"1\" type=\"single\" time=\"2\" beatIndex=\"4\" index=\"1\">웨나</note>\n"
              "  <note row=\"1\" bar=\"0\" type=\"single\" time=\"4.5\" beatIndex=\"9\" index=\"2\">투발로</note>\n"
              "  <note row=\"1\" bar=\"1\" type=\"single\" time=\"7.875\" beatIndex=\"15\" index=\"3\">웨나</note>\n"
              "</root>\n");

    WriteContent("testing/chart.xml", chart);
    LoadScene(
        "- {name: camera, position: [640, 360], Camera: {}}\n"
        "- {use: islands/corythosaurus/rhythm/rhythm, active: true,"
        " CorythosaurusGame3: {noteXmlData: testing/chart.xml}}\n");
    const auto game = World::FindComponent<CorythosaurusGame3>();
    Step();
    EXPECT_EQ(game->MaxScore(), 4);
    EXPECT_THAT(game->TubaloTimes(), ElementsAre(2, 4.5));
    EXPECT_THAT(game->WennaTimes(), ElementsAre(2, 7.875));
    ASSERT_TRUE(WaitUntil([&] { return game->IsTutorial(); }, 10));
    Tap(game->_wennaInput->object);
    ASSERT_TRUE(WaitUntil([&] { return !!game->NoteInRing(false); }, 10));
    Tap(game->_tubaloInput->object);
    EXPECT_EQ(game->Score(), 1);
}

}  // namespace
