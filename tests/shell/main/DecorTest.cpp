/*
 * Checks three small helpers of the main scene, each in a scene written out in the test: the
 * choice of canvas matching by screen shape, a path that moves its object through child points,
 * and a character's delayed look under the finger. The tests share nothing but the engine fixture.
 */
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/main/CanvasScalerAdjust.h"
#include "shell/main/Character.h"
#include "shell/main/LocalPath.h"
#include "support/EngineTest.h"

namespace {

using DecorTest = EngineTest;

TEST_F(DecorTest, TallScreensMatchTheHeightOfTheirCanvasesAndOthersTheWidth) {
    struct Case {
        int width, height;
        float match;
    };
    // A portrait screen alone is not enough to match the height: 1080 x 1920 (ratio 1.78) still
    // matches the width with 0, while 1080 x 2400 (2.22) gives 1.
    for (const Case screen : {Case{1920, 1080, 0}, Case{1080, 2400, 1}, Case{1080, 1920, 0}}) {
        SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
        // The size is set before the scene loads, so the canvases start out on the screen under
        // test.
        Screen::SetSize(screen.width, screen.height);
        LoadScene(R"(
- name: canvas
  CanvasScaler: {}
- name: fitter
  CanvasScalerAdjust: {canvasScalers: [canvas]}
)");
        EXPECT_EQ(Find<CanvasScaler>("canvas")->MatchWidthOrHeight(), screen.match);
    }
}

TEST_F(DecorTest, ALocalPathGoesThroughTheDepthsOfItsPointsToo) {
    LoadScene(R"(
- name: butterfly
  position: [0, 0]
  LocalPath: {}
  children:
    - {name: up, position: [100, 100], z: 4}
    - {name: down, position: [200, 0], z: 8}
)");
    const Ref<LocalPath> path = Find<LocalPath>("butterfly");
    int laps = 0;
    path->OnStep.Listen(path, [&] { ++laps; });
    const Ref<SceneObject> butterfly = path->object;
    // The times are sums: 0.3 s is on the way, 0.95 s almost at the last point with its depth of
    // 8, and 1.05 s just past the end of the first lap.
    Wait(0.3);
    EXPECT_GT(butterfly->Z(), 1);
    EXPECT_LT(butterfly->Z(), 7);
    Wait(0.65);
    EXPECT_LT(glm::distance(butterfly->Position(), {200, 0}), 2.f);
    EXPECT_NEAR(butterfly->Z(), 8, 0.1f);
    Wait(0.1);
    EXPECT_EQ(laps, 1);
}

TEST_F(DecorTest, ACharacterThatOnlyClicksLooksUnderTheFingerAMomentLater) {
    LoadScene(R"(
- name: camera
  position: [640, 360]
  Camera: {}
- name: rock
  position: [300, 300]
  BoxCollider: {size: [100, 100]}
- name: actor
  Character: {idleToPunchTime: 0.5}
)");
    const Ref<Character> actor = Find<Character>("actor");
    actor->SetTouchEnable(true);
    int began = 0, touched = 0;
    std::vector<std::string> hits;
    actor->onTouchBegan.Listen(actor, [&] { ++began; });
    actor->onRayTouch.Listen(actor, [&] { ++touched; });
    actor->onRayShot.Listen(actor, [&](Ref<Collider> hit) { hits.push_back(hit->object->Name()); });

    Tap({300, 300});
    EXPECT_EQ(began, 1);
    EXPECT_EQ(touched, 1);
    EXPECT_THAT(hits, IsEmpty());
    // Each tap raises onRayTouch, but the one look under the finger comes 0.5 s after the first
    // tap and finds the rock there, not the empty place of the second.
    Tap({900, 300});  // within the delay: no second test
    EXPECT_EQ(began, 1);
    EXPECT_EQ(touched, 2);
    Wait(0.6);
    EXPECT_THAT(hits, ElementsAre("rock"));

    actor->SetTouchEnable(false);
    Tap({300, 300});
    Wait(0.6);
    EXPECT_EQ(touched, 2);
    EXPECT_EQ(hits.size(), 1u);
}

}  // namespace
