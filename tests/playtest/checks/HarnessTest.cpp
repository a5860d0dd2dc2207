/*
 * Checks the playtest harness against a toy game instead of real stages. A drum counts presses
 * down to zero, then raises its clear event, wakes the next drum or loads a scene, while a curtain
 * stops time until it is pressed. Two small bots play them, and the tests compare the trace, the
 * screenshots and the failure messages that result. The last test runs the playtest program in a
 * shell.
 */
#include <filesystem>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/graphics/Pictures.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "playtest/fixture/GameTest.h"
#include "playtest/harness/Journey.h"
#include "playtest/harness/Script.h"
#include "support/Shell.h"

namespace {

// True only in the frame in which a press begins, so holding or dragging the finger adds no
// further beats.
bool IsPressedNear(Ref<SceneObject> object) {
    return Input::PointerWentDown() && glm::distance(Input::PointerPosition(), object->Position()) < 50;
}

/// A stage that is cleared by so many taps, and then shows its successor or leaves the scene.
class Drum : public Component {
public:
    Event<> onClear;

    void Update() override {
        // A stopped clock blocks the beats, so a drum takes no presses while a curtain is open.
        if (Time::Scale() == 0 || !IsPressedNear(object)) return;
        Trace::Emit("sound", fmt::format("beat {}", --beats));
        if (popup && beats == popupAt) popup->SetActive(true);
        // Only an exact zero ends the drum: from 3 the presses trace 2, 1 and 0, while a start at
        // -1 goes on to -2 and never clears.
        if (beats != 0) return;
        if (raisesClear) onClear();
        if (next) next->SetActive(true);
        if (!nextScene.empty()) Scenes::Load(nextScene);
        object->Destroy();
    }

private:
    int beats = 3;
    int popupAt = 0;
    bool raisesClear = true;
    Ref<SceneObject> popup;
    Ref<SceneObject> next;
    std::string nextScene;

    COMPONENT(Drum, beats, popupAt, raisesClear, popup, next, nextScene)
};

/// A popup that pauses the game until it is tapped.
class Curtain : public Component {
public:
    void OnEnable() override { Time::SetScale(0); }
    void OnDisable() override { Time::SetScale(1); }
    void Update() override {
        if (IsPressedNear(object)) object->SetActive(false);
    }

    COMPONENT(Curtain)
};

class DrumBot : public BotFor<Drum> {
    /// Its second tap would follow a dead reference if the solver did not break it off.
    void Act() override {
        Tap(stage->object);
        Tap(stage->object);
    }
};
REGISTER_BOT(DrumBot)

class CurtainBot : public BotFor<Curtain> {
public:
    static constexpr bool IS_OVERLAY = true;
    void Act() override { Tap(stage->object); }
};
REGISTER_BOT(CurtainBot)

constexpr char TWO_DRUMS[] = R"(
- {name: first, position: [200, 300], Drum: {beats: 5, popupAt: 3, popup: curtain, next: second}}
- {name: second, position: [900, 300], active: false, Drum: {nextScene: Home}}
- {name: curtain, position: [640, 600], active: false, Curtain: {}}
)";

class HarnessTest : public GameTest {
protected:
    HarnessTest() { WriteContent("Home.scene.yaml", "- name: home"); }

    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        RunScript(in, *this, solver, out);
        return out.str();
    }

    std::vector<std::string> TraceOfARun(uint64_t seed) {
        // The restart and the emptied trace keep the lines of an earlier run out of the
        // comparison.
        Restart(seed);
        trace.clear();
        LoadScene(TWO_DRUMS);
        solver.SolveScene();
        std::vector<std::string> lines;
        for (const TraceLine& line : trace) lines.push_back(line.Text());
        return lines;
    }
};

auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<PlaytestFailure>(HasSubstr(text));
}

TEST_F(HarnessTest, SolveClearsOneStageAndClosesPopupsOnTheWay) {
    LoadScene(TWO_DRUMS);
    // The curtain is up before the first beat and opens again when the beats fall from 5 to 3, so
    // it has to be closed twice.
    Find("curtain")->SetActive(true);
    solver.Solve();
    EXPECT_THAT(Traced("clear"), ElementsAre("Drum"));
    EXPECT_THAT(Traced("sound"), SizeIs(5));
    EXPECT_FALSE(finger.IsDown());
    EXPECT_TRUE(Find("second")->IsActive());
}

TEST_F(HarnessTest, TheSeedAloneDecidesTheTraceAndShotsDoNotDisturbIt) {
    const std::vector<std::string> first = TraceOfARun(7);
    EXPECT_NE(TraceOfARun(8), first);
    solver.shotsFolder = dataFolder.Path() + "/shots";
    EXPECT_EQ(TraceOfARun(7), first);

    std::vector<std::string> shots;
    for (const auto& file : std::filesystem::directory_iterator(solver.shotsFolder))
        shots.push_back(file.path().filename());
    for (const char* moment : {"start", "middle", "end"}) {
        EXPECT_THAT(shots, Contains(fmt::format("01-Test-Drum-{}.png", moment)));
        EXPECT_THAT(shots, Contains(fmt::format("03-Test-Drum-{}.png", moment)));
    }
}

TEST_F(HarnessTest, AnIslandCountsOnlyIfAllItsStagesWereCleared) {
    // In turn: a count that never reaches zero, a drum that vanishes without onClear, a scene
    // change while b is still inactive, and a clear that leaves neither a next stage nor a way
    // out.
    const std::pair<std::string, std::string> cases[] = {
        {"- {name: a, Drum: {beats: -1}}", "Drum is not over after"},
        {"- {name: a, Drum: {raisesClear: false}}", "went away without being cleared"},
        {"- {name: a, Drum: {nextScene: Home}}\n- {name: b, active: false, Drum: {}}", "ended before Drum was cleared"},
        {"- {name: a, Drum: {}}", "no bot finds anything to play"},
    };
    for (const auto& [scene, failure] : cases) {
        WriteContent("islands/rock/Rock.scene.yaml", scene);
        OpenScene("Rock");
        EXPECT_THAT([&] { PlayIslands(solver, {"Rock"}); }, FailsWith(failure));
    }

    WriteContent("islands/rock/Rock.scene.yaml", TWO_DRUMS);
    EXPECT_THAT(IslandScenes(), AllOf(Contains("Rock"), Not(Contains("Home"))));
    // Play starts outside the island: the ferry's drum leads into Rock, and Rock's second drum
    // loads Home.
    LoadScene("- {name: ferry, Drum: {nextScene: Rock}}");
    PlayIslands(solver, {"Rock"});
    EXPECT_EQ(Scenes::Current(), "Home");
}

TEST_F(HarnessTest, AScriptPlaysAScene) {
    LoadScene(TWO_DRUMS);
    const std::string shot = dataFolder.Path() + "/new folder/a.png";
    // The tap and the press at 200 300 take the first drum from 5 beats to 3, which opens the
    // curtain; the move and the release add none. The tree leaves out the second drum, as it is
    // inactive until solve clears the first. The tap at 900 300 then takes it from 3 to 2.
    const std::string tree = Run(R"(
        # Two beats bring the curtain.
        tap first
        down 200 300
        move 500 500 0.5
        up
        until beat 3
        tree
        solve
        tap 900 300
        until clear
        until beat 2
        shot )" + shot);
    EXPECT_EQ(tree, "first 200 300\ncurtain 640 600\n");
    EXPECT_EQ(Pictures::Load(shot).Width(), 1280);
    // The clear traced during the earlier script does not count again, and the second drum still
    // has two beats left.
    EXPECT_THAT([&] { Run("until clear"); }, FailsWith("no such trace line"));
}

TEST_F(HarnessTest, AWrongLineFailsWithItsNumber) {
    LoadScene("- {name: away, position: [2000, 0]}");
    for (const char* line :
         {"jump", "wait", "wait soon", "wait -1", "wait nan", "move 1 2", "up 1", "tap nobody", "tap away"}) {
        EXPECT_THAT([&] { Run(fmt::format("wait 0\n\n{}", line)); }, FailsWith(fmt::format("line 3 ({})", line)));
    }
}

TEST(PlaytestProgram, AFailureGivesItsReasonAndTheCommandThatReplaysIt) {
    // No seed is given here, yet the replay command in the output must name one.
    const ShellResult result = RunShell("'" PLAYTEST_PROGRAM "' script - --scene 'No where' --fps 30 </dev/null");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, HasSubstr("0.00 error there is no scene 'No where'\n"));
    EXPECT_THAT(result.output, HasSubstr(" script - --scene 'No where' --fps 30 --seed 1\n"));
}

}  // namespace
