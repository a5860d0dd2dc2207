#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "playtest/fixture/GameTest.h"
#include "shell/main/MainSceneCommunicateManager.h"
#include "shell/main/MainSceneGameManager.h"
#include "shell/stages/GameManager.h"

namespace {

constexpr int COUNT = Constants::DINOSAUR_COUNT;
/// A row child named n shows the dinosaur numbered (n - 4) mod 10.
constexpr int NAME_OFFSET = 4;
constexpr const char* ICONS[] = {"carnotaurus",     "microraptor",  "compsognathus", "elasmosaurus", "mussaurus",
                                 "therizinosaurus", "velociraptor", "corythosaurus", "gallimimus",   "stegoceras"};

/// The carousel of the real main scene, played by touch alone, after the title splash has been seen.
class CarouselTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        framesPerSecond = GetParam();
        Restart();
        MainSceneCommunicateManager::_firstStarted = true;
        OpenScene("MainScene");
        Wait(1);
    }

    static Ref<SceneObject> Row() { return Find("dinosaurs"); }

    /// The child standing in the middle band, or none.
    static Ref<SceneObject> CentreChild() {
        for (const Ref<SceneObject>& child : Row()->Children()) {
            if (std::abs(child->LocalPosition().x) <= MainSceneGameManager::CENTER_AREA / 2) return child;
        }
        return {};
    }

    static int DinosaurOf(Ref<SceneObject> child) { return (std::stoi(child->Name()) - NAME_OFFSET + COUNT) % COUNT; }

    /// Waits until the row has come to rest after the move that began at trace line `since`: the dinosaur in the
    /// middle has answered with a call, and stands still with the start button back.
    void ExpectArrival(int dinosaur, size_t since) {
        const bool isAtRest = WaitUntil(
            [&] {
                const Ref<SceneObject> centre = CentreChild();
                return HasAnswered(since) && Find("start")->IsActive() && centre &&
                       std::abs(centre->LocalPosition().x) < 0.01f &&
                       centre->GetComponent<RigidBody>()->Velocity().x == 0;
            },
            10);
        ASSERT_TRUE(isAtRest);
        Wait(0.3);
        const Ref<SceneObject> centre = CentreChild();
        EXPECT_EQ(DinosaurOf(centre), dinosaur);
        EXPECT_FLOAT_EQ(centre->LocalScale().x, 1);
        EXPECT_EQ(Find("ring")->Parent()->Name(), ICONS[dinosaur]);
    }

    /// The dinosaur in the middle has played one of its happy moves.
    bool HasAnswered(size_t since) const {
        return std::ranges::any_of(TracedSince(since, "anim"),
                                   [](const std::string& move) { return move.ends_with(" once"); });
    }

    /// The trace lines of a kind that came after line `since`.
    std::vector<std::string> TracedSince(size_t since, std::string_view kind) const {
        std::vector<std::string> found;
        for (size_t i = since; i < trace.size(); ++i) {
            if (trace[i].kind == kind) found.push_back(trace[i].detail);
        }
        return found;
    }

    /// Each arrival clicks, and the dinosaur answers with one of its calls and its tune.
    void ExpectClickCallAndMusic(size_t since, int dinosaur) {
        const std::string name = ICONS[dinosaur];
        EXPECT_THAT(TracedSince(since, "sound"), Contains("shell/main/main#roulette"));
        EXPECT_THAT(TracedSince(since, "sound"), Contains(AllOf(HasSubstr("cast/" + name + "/voice#call"))));
        EXPECT_EQ(MusicNow(), "cast/" + name + "/voice#theme");
    }

    std::string MusicNow() const {
        const std::vector<std::string> music = Traced("music");
        return music.empty() ? "" : music.back();
    }

    int Centre() { return DinosaurOf(CentreChild()); }
};

TEST_P(CarouselTest, EveryIconBringsItsDinosaurFromEveryOther) {
    // a → b → a for every pair covers each of the 90 moves once; reaching the next a adds nine more.
    const auto go = [this](int to) {
        SCOPED_TRACE(fmt::format("from {} to {}", ICONS[Centre()], ICONS[to]));
        const size_t since = trace.size();
        Tap(Find(ICONS[to]));
        Step(2);
        EXPECT_FALSE(Find("start")->IsActive()) << "while the row spins";
        ExpectArrival(to, since);
        Wait(0.6);
        ExpectClickCallAndMusic(since, to);
    };
    for (int a = 0; a < COUNT - 1; ++a) {
        if (Centre() != a) go(a);
        for (int b = a + 1; b < COUNT; ++b) {
            go(b);
            go(a);
        }
    }
}

TEST_P(CarouselTest, ArrowsTapsAndDragsMoveOnePlaceAllRoundTheRow) {
    struct Gesture {
        const char* name;
        int places;
        std::function<void()> act;
    };
    // The finger comes to rest at the end before it lifts.
    const auto dragAndRest = [this](Vec2 from, Vec2 to, double seconds) {
        return [this, from, to, seconds] {
            finger.Down(from);
            finger.MoveTo(to, seconds);
            Wait(0.3);
            finger.Up();
        };
    };
    const std::vector<Gesture> gestures = {
        {"next arrow", 1, [this] { Tap(Find("next")); }},
        {"previous arrow", -1, [this] { Tap(Find("previous")); }},
        {"tap right of the middle", 1, [this] { Tap(Vec2(1065, 330)); }},
        {"tap left of the middle", -1, [this] { Tap(Vec2(215, 330)); }},
        {"drag to the left and rest", 1, dragAndRest({800, 330}, {500, 330}, 0.4)},
        {"drag to the right and rest", -1, dragAndRest({400, 330}, {680, 330}, 0.4)},
        {"short drag that springs back", 0, dragAndRest({600, 330}, {700, 330}, 0.3)},
        {"drag released over the icons", 1, dragAndRest({800, 330}, {500, 640}, 0.4)},
    };
    for (const Gesture& gesture : gestures) {
        for (int round = 0; round < COUNT; ++round) {
            SCOPED_TRACE(fmt::format("{}, round {}", gesture.name, round));
            const int expected = (Centre() + gesture.places + COUNT) % COUNT;
            const size_t since = trace.size();
            gesture.act();
            ExpectArrival(expected, since);
            if (gesture.places == 0) break;
            Wait(0.6);
            ExpectClickCallAndMusic(since, expected);
        }
    }
}

TEST_P(CarouselTest, TheFirstMoveOfAVisitMayGoLeft) {
    // Until the highlight first moves, it is one of the children of the icons' panel.
    const size_t since = trace.size();
    Tap(Find("previous"));
    ExpectArrival(9, since);
    Wait(0.6);
    ExpectClickCallAndMusic(since, 9);
}

TEST_P(CarouselTest, FlingsCoastOnAndSettleOnADinosaur) {
    for (const float way : {-1.f, 1.f, -1.f, 1.f}) {
        const int before = Centre();
        finger.Down({640, 330});
        finger.MoveTo({640 + way * 300, 330}, 0.15);
        finger.Up();
        const bool isSettled = WaitUntil(
            [] {
                return Find("start")->IsActive() && CentreChild() && std::abs(CentreChild()->LocalPosition().x) < 0.01f;
            },
            10);
        ASSERT_TRUE(isSettled);
        EXPECT_NE(Centre(), before);
        EXPECT_FLOAT_EQ(CentreChild()->LocalScale().x, 1);
    }
}

TEST_P(CarouselTest, TheStartButtonComesBackAfterATapOnTheIconOfTheDinosaurInTheMiddle) {
    // A short drag that rests before it lifts snaps at once; the icon of the same dinosaur, tapped while the
    // joints still pull it back, moves nothing. Fast frames can end the stop check before the row has moved.
    const int dinosaur = Centre();
    finger.Down({600, 330});
    finger.MoveTo({640, 330}, 0.2);
    Wait(0.3);
    finger.Up();
    Step(2);
    Tap(Find(ICONS[dinosaur]));
    const bool isBack =
        WaitUntil([] { return Find("start")->IsActive() && std::abs(CentreChild()->LocalPosition().x) < 0.01f; }, 5);
    ASSERT_TRUE(isBack) << "the row rests on a dinosaur with no way to start it";
    EXPECT_EQ(Centre(), dinosaur);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, CarouselTest, testing::Values(30, 60, 144),
                         testing::PrintToStringParamName());

namespace {

/// The scene of the dinosaur numbered `dinosaur`.
std::string SceneOf(int dinosaur) {
    std::string name = ICONS[dinosaur];
    name[0] = static_cast<char>(std::toupper(name[0]));
    return name;
}

int DinosaurNamed(std::string_view scene) {
    for (int dinosaur = 0; dinosaur < COUNT; ++dinosaur) {
        if (SceneOf(dinosaur) == scene) return dinosaur;
    }
    ADD_FAILURE() << scene << " is no island";
    return 0;
}

/// The first island whose end leads back to the main scene: the one before an island still to come, or the last.
int IslandBeforeTheWayBack() {
    for (int dinosaur = 0; dinosaur + 1 < COUNT; ++dinosaur) {
        if (Scenes::Has(SceneOf(dinosaur)) && !Scenes::Has(SceneOf(dinosaur + 1))) return dinosaur;
    }
    return COUNT - 1;
}

}  // namespace

class CarouselReturnTest : public GameTest {
protected:
    /// The row child that shows `dinosaur`.
    static Ref<SceneObject> RowChildOf(int dinosaur) {
        return Find("dinosaurs")->Child((dinosaur + NAME_OFFSET) % COUNT);
    }
};

TEST_F(CarouselReturnTest, TheNextIslandStandsInTheMiddleOnTheWayBack) {
    Restart();
    MainSceneCommunicateManager::_firstStarted = true;
    OpenScene("MainScene");
    Wait(1);
    Tap(Find("microraptor"));
    ASSERT_TRUE(WaitUntil([] { return Find("start")->IsActive(); }, 10));
    Wait(1);
    Tap(Find("start"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == "Microraptor"; }, 10));

    // Each island hands over to the next, until one that does not exist yet, or the last, sends the game back here.
    std::string island;
    while (Scenes::Current() != "MainScene") {
        island = Scenes::Current();
        solver.SolveScene();
    }
    Wait(0.5);
    std::ignore = TakeErrors();
    const int next = (DinosaurNamed(island) + 1) % COUNT;
    EXPECT_NEAR(RowChildOf(next)->LocalPosition().x, 0, 0.01) << "after " << island;
    EXPECT_EQ(Find("ring")->Parent()->Name(), ICONS[next]);

    // The order of the row is that of the return, so the launch animates the dinosaur that stands in the middle.
    const size_t since = trace.size();
    Tap(Find("start"));
    Wait(0.5);
    std::vector<std::string> moves;
    for (size_t i = since; i < trace.size(); ++i) {
        if (trace[i].kind == "anim") moves.push_back(trace[i].detail);
    }
    EXPECT_THAT(moves, Contains(StartsWith("carousel/row/area/dinosaurs/" + RowChildOf(next)->Name() + " ")));
    EXPECT_THAT(Traced("sound"), Contains(HasSubstr(fmt::format("cast/{}/voice#call", ICONS[next]))));
}

TEST_F(CarouselReturnTest, AnIslandThatSavedNoRowStillHandsTheNextDinosaurToTheMiddle) {
    // Opened by its own scene, the island never passed the carousel's launch, which saves the row.
    const int island = IslandBeforeTheWayBack();
    const int next = (island + 1) % COUNT;
    Restart();
    MainSceneCommunicateManager::_firstStarted = true;
    OpenScene(SceneOf(island));
    World::FindComponent<GameManager>()->EDGameClear();
    ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == "MainScene"; }, 10));
    Wait(0.5);
    EXPECT_NEAR(RowChildOf(next)->LocalPosition().x, 0, 0.01) << ICONS[next];
    EXPECT_EQ(Find("ring")->Parent()->Name(), ICONS[next]);

    // The row knows where it stands: the icon next door spins it one place, and start launches what it shows.
    Tap(Find(ICONS[island]));
    const bool isAtRest = WaitUntil(
        [&] {
            const Ref<SceneObject> child = RowChildOf(island);
            return Find("start")->IsActive() && std::abs(child->LocalPosition().x) < 0.01f &&
                   child->GetComponent<RigidBody>()->Velocity().x == 0;
        },
        10);
    ASSERT_TRUE(isAtRest);
    EXPECT_EQ(Find("ring")->Parent()->Name(), ICONS[island]);
    Wait(1);
    Tap(Find("start"));
    EXPECT_TRUE(WaitUntil([&] { return Scenes::Current() == SceneOf(island); }, 10));
}

TEST_F(CarouselReturnTest, ALaunchUnderTheTitleSplashCancelsTheTuneToCome) {
    Restart();
    OpenScene("MainScene");
    Wait(3);
    // The splash lies over the start button, so the launch comes from the shell's call.
    Find<MainSceneGameManager>("carousel")->GameStart();
    ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == "Carnotaurus"; }, 10));
    EXPECT_THAT(Traced("music"), Not(Contains("cast/carnotaurus/voice#theme")));
}

}  // namespace
