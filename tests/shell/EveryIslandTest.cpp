#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/Names.h"
#include "engine/core/Time.h"
#include "engine/graphics/DeferredPictures.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/core/Constants.h"
#include "foundation/sound/SoundScData.h"
#include "foundation/util/Util.h"
#include "foundation/widgets/SmoothSlider.h"
#include "playtest/fixture/IslandTest.h"
#include "shell/SceneController.h"
#include "shell/main/MainSceneCommunicateManager.h"
#include "shell/main/MainSceneGameManager.h"
#include "shell/stages/CommonED.h"

using namespace Tovan;

namespace {

/// A moment of a timeline: the first trace line of its kind that holds `detail`, so many seconds after the line of
/// an earlier moment; or, with `isBefore`, the last such line before it.
constexpr double ANY = std::numeric_limits<double>::quiet_NaN();

struct Moment {
    std::string name;
    std::string kind;
    std::string detail;
    /// Empty for the first moment, which is found from the start of the trace.
    std::string after;
    /// `ANY` for a moment that only marks a place.
    double seconds = 0;
    bool isBefore = false;
};

/// What every island scene must do, whichever it is: a new island is checked by existing.
class EveryIslandTest : public IslandTest, public testing::WithParamInterface<std::string> {
protected:
    /// A sound is heard as it starts, which may be a frame or two after it was asked for.
    static constexpr double TOLERANCE = 0.1;

    /// Finds each moment in the trace and checks its time against the one that it follows.
    /// The first moment is looked for from the trace line `start` on.
    void ExpectTimeline(size_t start, const std::vector<Moment>& moments) {
        std::map<std::string, size_t> found;
        for (const Moment& moment : moments) {
            SCOPED_TRACE(moment.name);
            const size_t from = moment.after.empty() ? start : found.at(moment.after);
            const auto matches = [&](size_t i) {
                return trace[i].kind == moment.kind && trace[i].detail.find(moment.detail) != std::string::npos;
            };
            std::optional<size_t> line;
            if (moment.isBefore) {
                for (size_t i = from; i-- > 0 && !line;) {
                    if (matches(i)) line = i;
                }
            } else {
                for (size_t i = from + (moment.after.empty() ? 0 : 1); i < trace.size() && !line; ++i) {
                    if (matches(i)) line = i;
                }
            }
            ASSERT_TRUE(line) << "no " << moment.kind << " " << moment.detail;
            found[moment.name] = *line;
            if (moment.after.empty() || std::isnan(moment.seconds)) continue;
            const double seconds = trace[*line].seconds - trace[from].seconds;
            EXPECT_NEAR(seconds, moment.isBefore ? -moment.seconds : moment.seconds, TOLERANCE)
                << trace[*line].Text() << ", after " << trace[from].Text();
        }
    }

    const std::string& Island() const { return GetParam(); }
    bool IsPaused() const { return manager->popUpPanel->isShowingPopUp && Time::Scale() == 0; }
    float X(size_t stage) const { return stages[stage]->object->LocalPosition().x; }
};

TEST_P(EveryIslandTest, EveryStageIsReachedByTheBotsStandsStillInThePauseGoesOnAfterItAndCanGoHome) {
    OpenIsland(Island());
    for (size_t stage = 0; stage < stages.size(); ++stage) {
        SCOPED_TRACE(stage);
        OpenIsland(Island());
        Reach(stage);
        Wait(2.5);

        const float speed = Time::Scale();
        PressBack();
        ASSERT_TRUE(IsPaused());
        // From the frame after the press: the time scale changes with the next frame, so the press's own frame runs on.
        const size_t linesBefore = trace.size();
        const double paused = Time::Now();
        Wait(3);
        EXPECT_EQ(Time::Now(), paused) << "game time stands still";
        for (size_t i = linesBefore; i < trace.size(); ++i) {
            const TraceLine& line = trace[i];
            EXPECT_NE(line.kind, "clear") << "a stage went on in the pause: " << line.Text();
            if (line.kind == "anim" && !line.detail.starts_with("island/popup"))
                ADD_FAILURE() << "an actor went on in the pause: " << line.Text();
        }

        PressBack();
        EXPECT_FALSE(IsPaused());
        Step();
        EXPECT_FLOAT_EQ(Time::Scale(), speed) << "at its own speed";
        const double resumed = Time::Now();
        Wait(1);
        EXPECT_NEAR(Time::Now() - resumed, speed, 0.05 * speed);

        PressBack();
        Tap(Find("yes"));
        EXPECT_TRUE(Util::instance()->isEnd);
        const size_t homeBound = trace.size();
        ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == SceneController::MAIN_SCENE; }, 5));
        EXPECT_EQ(Time::Scale(), 1);
        for (size_t i = homeBound; i < trace.size() && trace[i].kind != "scene"; ++i) {
            if (trace[i].kind == "sound" || trace[i].kind == "music")
                ADD_FAILURE() << "a sound began on the way home: " << trace[i].Text();
        }
    }
}

TEST_P(EveryIslandTest, EachStageSlidesInFromAScreenToTheRightOverASecondAsTheOneBeforeSlidesOut) {
    OpenIsland(Island());
    for (size_t stage = 1; stage < stages.size(); ++stage) {
        SCOPED_TRACE(stage);
        Reach(stage);
        const float start = X(stage);
        EXPECT_NEAR(start, 1280, 1280 * 0.05) << "it begins a screen to the right";
        EXPECT_NEAR(X(stage - 1) - start, -1280, 1);
        // In game time, which a game may have sped up or slowed down as it begins.
        const double began = Time::Now();
        ASSERT_TRUE(WaitUntil([&] { return Time::Now() - began >= 0.5; }, 2));
        EXPECT_LT(X(stage), start);
        EXPECT_GT(X(stage), 0);
        ASSERT_TRUE(WaitUntil([&] { return Time::Now() - began >= 1; }, 2));
        Step();
        EXPECT_FLOAT_EQ(X(stage), 0);
        EXPECT_FALSE(stages[stage - 1]) << "the stage that slid out is gone";
    }
}

TEST_P(EveryIslandTest, EachStageAfterTheOpeningHasItsPicturesSentOnlyWhileTheOneBeforeItPlays) {
    OpenWindow(1280, 720);
    OpenIsland(Island());
    const auto picturesOf = [&](size_t stage) { return stages.at(stage)->GetComponent<DeferredPictures>(); };
    for (size_t stage = 1; stage < stages.size(); ++stage) ASSERT_TRUE(picturesOf(stage)) << stage;
    for (size_t stage = 1; stage < stages.size(); ++stage) {
        SCOPED_TRACE(stage);
        const auto pictures = picturesOf(stage);
        if (stage + 1 < stages.size()) EXPECT_GT(picturesOf(stage + 1)->Waiting(), 0) << "the stage after it waits";
        // They are decoded on a thread of their own, in real time.
        for (int tries = 0; tries < 3000 && pictures->Waiting() > 0; ++tries) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(pictures->Waiting(), 0);
        Reach(stage);
    }
}

TEST_P(EveryIslandTest, TheShortcutTakesTheOpeningAndTheSecondGameAndNothingBetween) {
    OpenIsland(Island());
    Wait(1.5);
    manager->ClearButton();
    ASSERT_TRUE(WaitUntil([this] { return stages[1]->object->IsActive() && !stages[0]; }, 3));
    EXPECT_EQ(manager->currentStage, 2);
    for (int press = 0; press < 3; ++press) {
        Wait(8.5);
        manager->ClearButton();  // steps meant for a game that answers them; others ignore them
    }
    EXPECT_EQ(manager->currentStage, 5);

    if (stages[1]) StageAs<Minigame>(1)->Clear();
    ASSERT_TRUE(WaitUntil([this] { return stages[2]->object->IsActive() && !stages[1]; }, 3));
    Wait(8);  // the last step's lock
    manager->ClearButton();
    ASSERT_TRUE(WaitUntil([this] { return stages[3]->object->IsActive(); }, 1)) << "the second game is cleared";
    Wait(1.5);
    for (int press = 0; press < 3; ++press) manager->ClearButton();
    Wait(1);
    EXPECT_TRUE(stages[3]->object->IsActive()) << "nothing more is cleared";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_P(EveryIslandTest, TheLaunchTheOpeningTheSlidesTheEndingCardAndTheEndKeepTheirOrderAndTimes) {
    // The carousel opens on the current dinosaur, at rest; a press of start launches its island.
    Restart();
    MainSceneGameManager::EcurrentDinosaurName = *ParseEnum<Constants::DinosaurType>(Island());
    MainSceneCommunicateManager::_firstStarted = true;
    OpenScene(SceneController::MAIN_SCENE);
    ASSERT_TRUE(WaitUntil([] { return Find("start") && Find("start")->IsActive(); }, 20));
    Wait(1);
    const size_t pressed = trace.size();
    Tap(Find("start"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::Current() != SceneController::MAIN_SCENE; }, 10));
    ASSERT_EQ(Scenes::Current(), Island());
    const Ref<IslandManager> island = World::FindComponent<IslandManager>();
    const Ref<CommonED> card = island->edGame;
    const double t = (Util::instance()->isKorean() ? card->narr_ed : card->narr_ed_eng)->Length();
    // The slide is a tween, and a game may leave the tweens' clock faster, as the egg shuffle does.
    const Ref<Minigame> last = island->inGame03 ? island->inGame03 : island->inGame02;
    double slide = 1;
    last->onClear.Listen(last, [&slide] { slide = 1 / (Tweens::TimeScale() * Time::Scale()); });
    solver.SolveScene();

    // The last island in the order of play goes home: its fade comes at once, and the main scene a second later.
    const bool isLast = Island() == ToString(static_cast<Constants::DinosaurType>(Constants::DINOSAUR_COUNT - 1));
    const std::vector<Moment> timeline = {
        // The launch from the carousel: the dinosaur's call at once, the start line at 2 s, the fade at 3 s, the
        // island at 4 s.
        {"launch", "sound", "/voice#call"},
        {"start line", "sound", "shell/main/main#start", "launch", 2},
        {"launch fades out", "fade", "out 1", "launch", 3},
        {"island", "scene", Island(), "launch", 4},
        // The opening: the screen clears at once; the child may rub and Ottu speaks after 1 s; it clears 2.5 s after
        // the picture is found.
        {"opening fades in", "fade", "in 1", "island", 0},
        {"opening speaks", "sound", "story/lines#wonder", "island", 1},
        {"found", "sound", "story/lines#found", "island", ANY},
        {"opening clears", "clear", "CommonOP", "found", 2.5},
        // The ending card arrives as the slide ends, a second after the last game clears, and lasts its narration
        // and 4 s.
        {"card", "sound", "story/lines#call.0", "opening clears", ANY},
        {"last game clears", "clear", "", "card", slide, true},
        {"first third", "anim", "ending/skeleton 3 loop", "card", 1.5 + t / 3},
        {"second third", "anim", "ending/skeleton 4 loop", "card", 1.5 + 2 * t / 3},
        {"rest", "anim", "ending/skeleton 1 loop", "card", 2 + t},
        {"card ends", "clear", "CommonED", "card", t + 4},
        // The end of the island: a second, a fade of a second, and the next scene.
        {"island fades out", "fade", "out 1", "card ends", isLast ? 0. : 1.},
        {"next", "scene", isLast ? "MainScene" : "", "card ends", isLast ? 1. : 2.},
    };
    ExpectTimeline(pressed, timeline);
}

TEST_P(EveryIslandTest, EveryGameWithASpokenHintGivesItToAChildWhoDoesNothing) {
    OpenIsland(Island());
    for (size_t stage = 1; stage + 1 < stages.size(); ++stage) {
        Reach(stage);
        const Ref<Minigame> game = StageAs<Minigame>(stage);
        SCOPED_TRACE(game->object->Name());
        if (!game->soundScData || !game->soundScData->Find("noTouch")) continue;
        const int before = CountTraced("sound", "#noTouch");
        EXPECT_TRUE(WaitUntil([&] { return CountTraced("sound", "#noTouch") > before; }, 60))
            << "no hint after a minute without a touch";
    }
}

/// A stage's controls, the gauge of "common/gauge" and the buttons, each with its drawables. A gauge of another name
/// belongs to play, as a cup that fills.
std::vector<std::pair<Ref<SceneObject>, std::vector<Drawable*>>> ControlsOf(Ref<SceneObject> stage) {
    std::vector<Ref<SceneObject>> controls;
    for (const Ref<SmoothSlider>& gauge : stage->GetComponentsInChildren<SmoothSlider>()) {
        if (gauge->object->Name() == "gauge") controls.push_back(gauge->object);
    }
    for (const Ref<Button>& button : stage->GetComponentsInChildren<Button>()) controls.push_back(button->object);
    std::vector<std::pair<Ref<SceneObject>, std::vector<Drawable*>>> found;
    for (const Ref<SceneObject>& control : controls) {
        std::vector<Drawable*> parts;
        for (const Ref<Drawable>& part : control->GetComponentsInChildren<Drawable>()) parts.push_back(part.Get());
        found.emplace_back(control, parts);
    }
    return found;
}

TEST_P(EveryIslandTest, NothingInPlayPassesOverAGaugeOrAButton) {
    OpenIsland(Island());
    std::set<std::string> faults;
    DrawOrder order;
    afterFrame.Listen(Owner(), [&] {
        for (size_t stage = 1; stage + 1 < stages.size(); ++stage) {
            if (!stages[stage] || !stages[stage]->object->IsActive()) continue;
            const Ref<SceneObject> root = stages[stage]->object;
            const auto controls = ControlsOf(root);
            if (controls.empty()) continue;
            const std::vector<Drawable*>& sorted = order.Sort();
            std::map<const Drawable*, size_t> place;
            for (size_t i = 0; i < sorted.size(); ++i) place[sorted[i]] = i;
            for (const auto& [control, parts] : controls) {
                for (const Drawable* part : parts) {
                    if (!place.contains(part) || part->Alpha() < 0.05f) continue;
                    const Rect bounds = part->WorldBounds();
                    for (size_t i = place[part] + 1; i < sorted.size(); ++i) {
                        const Drawable* other = sorted[i];
                        const bool isOfStage = other->object->IsChildOf(root);
                        const bool isOfControl = std::ranges::any_of(controls, [&](const auto& c) {
                            return other->object == c.first.Get() || other->object->IsChildOf(c.first);
                        });
                        if (!isOfStage || isOfControl || other->Alpha() < 0.05f) continue;
                        if (!other->WorldBounds().Intersects(bounds)) continue;
                        faults.insert(other->object->Path() + " over " + control->Path());
                    }
                }
            }
        }
    });
    solver.SolveScene();
    EXPECT_THAT(faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Islands, EveryIslandTest, testing::ValuesIn(IslandTest::Islands()),
                         [](const auto& info) { return info.param; });

}  // namespace
