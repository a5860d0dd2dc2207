/*
 * Ends an island in different ways and checks where play goes next: on to the next island, or home
 * when a return has been confirmed. The first fixture opens a real island and drives its manager
 * directly, then lets game time run and reads the outcome from the current scene, the trace and
 * the static fields of the main scene's manager. Those statics outlive a scene change, so they
 * show whether the island advanced and how often. The second fixture builds a small scene of its
 * own around the home button.
 */
#include "engine/scene/Scenes.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/util/Util.h"
#include "playtest/fixture/GameTest.h"
#include "shell/SceneController.h"
#include "shell/main/MainSceneGameManager.h"
#include "shell/stages/GameManager.h"
#include "shell/stages/HomeButton.h"

using namespace Tovan;

namespace {

using Island = Constants::DinosaurType;

/// The first island, entered by its scene, with the carousel's row as the main scene leaves it.
class IslandEndTest : public GameTest {
protected:
    // The manager is looked up only once its scene is open. The row is set last, so a test starts
    // from it whatever the opening of the scene did.
    IslandEndTest() {
        OpenScene("Carnotaurus");
        manager = World::FindComponent<GameManager>();
        MainSceneGameManager::_savedPosition = ROW;
    }

    // The row moved on by one place: the last position comes to the front, so x = 0, 1, ... 9
    // becomes 9, 0, ... 8. The row is taken by value, which leaves ROW as it is, and must not be
    // empty, since end() - 1 would then be invalid.
    static std::vector<Vec2> Rotated(std::vector<Vec2> row) {
        std::rotate(row.begin(), row.end() - 1, row.end());
        return row;
    }

    // Shows the button first, so that skip can be pressed at a moment when the scene itself has it
    // hidden.
    void TapSkip() {
        manager->skipButton->SetActive(true);
        Tap(manager->skipButton);
    }

    // Every position differs, so one turn of the row can be told from none and from two: the first
    // x is 9 after one turn and 8 after two.
    static inline const std::vector<Vec2> ROW = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                                                 {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}};
    Ref<GameManager> manager;
};

TEST_F(IslandEndTest, GoesOnToTheNextIslandOnceHoweverItsEndIsAskedFor) {
    const std::vector<std::function<void()>> ends = {
        [this] { manager->EDGameClear(); },
        [this] { TapSkip(); },
    };
    // All four pairs are tried, each from a restart. The lambdas reach the manager through this,
    // so they use the one found again below.
    for (const auto& first : ends) {
        for (const auto& second : ends) {
            Restart();
            OpenScene("Carnotaurus");
            manager = World::FindComponent<GameManager>();
            MainSceneGameManager::_savedPosition = ROW;

            first();
            second();  // at once after the card has ended, or a second press of skip
            ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == "Microraptor"; }, 5));
            // Time for a second advance to show itself. If both requests counted, the index would
            // pass 1 or the row would be turned twice.
            Wait(2);
            EXPECT_EQ(MainSceneGameManager::EcurrentDinosaurName, Island::Microraptor);
            EXPECT_EQ(MainSceneGameManager::beforeIdx, 1);
            EXPECT_EQ(MainSceneGameManager::_savedPosition, Rotated(ROW));
        }
    }
}

TEST_F(IslandEndTest, AnEmptyRowStaysEmpty) {
    MainSceneGameManager::_savedPosition.clear();
    manager->EDGameClear();
    ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == "Microraptor"; }, 5));
    EXPECT_THAT(MainSceneGameManager::_savedPosition, IsEmpty());
}

TEST_F(IslandEndTest, AConfirmedReturnHomeArrivesWhateverKillsTheTweens) {
    Wait(1.5);
    PressBack();
    Tap(Find("yes"));
    manager->EDGameClear();  // the card ends in the same second
    // The tweens are killed before every frame of a whole second, so an arrival that hung on a
    // tween's completion would never come.
    for (int frame = 0; frame < FramesIn(1); ++frame) {
        TovanEffect::instance()->KillAllEffect();
        Step();
    }
    ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == SceneController::MAIN_SCENE; }, 1));
    EXPECT_EQ(MainSceneGameManager::EcurrentDinosaurName, Island::Carnotaurus) << "the island did not advance";
}

// The end needs a second before its fade, and 0.3 s of that pass before the pause. The 2 s in the
// pause do not count, so the island's fade follows the one of the way home by the remaining 0.7 s.
TEST_F(IslandEndTest, AReturnHomeInTheFirstSecondWaitsInThePauseSeesTheIslandFadeAndLeavesItWhereItWas) {
    Wait(1.5);
    manager->EDGameClear();
    const size_t since = trace.size();
    Wait(0.3);
    PressBack();
    Wait(2);  // the pause holds the end
    Tap(Find("yes"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == SceneController::MAIN_SCENE; }, 3));
    std::vector<double> fades;
    for (size_t i = since; i < trace.size(); ++i) {
        if (trace[i].kind == "fade" && trace[i].detail.starts_with("out")) fades.push_back(trace[i].seconds);
    }
    ASSERT_EQ(fades.size(), 2u) << "the way home's fade, then the island's a second after its end began";
    EXPECT_NEAR(fades[1] - fades[0], 1 - 0.3, 0.05);
    EXPECT_EQ(MainSceneGameManager::EcurrentDinosaurName, Island::Carnotaurus) << "the island did not advance";
}

class HomeButtonTest : public GameTest {
protected:
    HomeButtonTest() {
        LoadScene(R"(
- {name: camera, position: [640, 360], Camera: {}}
- {name: fades, FadeObjParent: {}}
- name: home
  HomeButton: {homebutton: button, YesButton: panel/yes, NoButton: panel/no, SelectPanel: panel}
  children:
    - {use: common/button, name: button, position: [72, 652]}
    - name: panel
      children:
        - {use: common/button, name: "yes", position: [500, 360], CustomButton: {onRectInTouchClick: {on: home, call: YesButtonDown}}}
        - {use: common/button, name: "no", position: [780, 360]}
)");
        home = Find<HomeButton>("home");
    }

    Ref<HomeButton> home;
};

TEST_F(HomeButtonTest, AYesThatIsNotAllowedYetChangesNothing) {
    Tap(Find("button"));
    ASSERT_TRUE(Find("panel")->IsActive());
    Tap(Find("yes"));
    Wait(1.5);
    EXPECT_FALSE(Util::instance()->isEnd);
    EXPECT_TRUE(Find("panel")->IsActive());
    EXPECT_EQ(Scenes::Current(), "Test");

    // The same press now counts, which shows that the permission alone held it back.
    home->SetTouchEnable(true);
    Tap(Find("yes"));
    EXPECT_TRUE(Util::instance()->isEnd);
    EXPECT_TRUE(WaitUntil([] { return Scenes::Current() == SceneController::MAIN_SCENE; }, 2));
}

}  // namespace
