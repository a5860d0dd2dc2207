/*
 * Checks the camera's bars, the fitting of a panel to the screen, following, and moving one set of
 * bounds into another. Most tests set up a screen or scene, let time pass and compare positions
 * with a small tolerance, since the values come from animation or division.
 */
#include "foundation/camera/CameraController.h"
#include "foundation/camera/Follower.h"
#include "foundation/camera/ScalablePanel.h"
#include "foundation/camera/VisualBounds.h"
#include "support/EngineTest.h"

namespace {

using CameraTest = EngineTest;

// Compares by distance, so the error of both coordinates together must stay below 0.001.
MATCHER_P2(IsAbout, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 0.001f;
}

TEST_F(CameraTest, BarsSlideInToTheWantedShapeAndOutAgain) {
    struct Case {
        int width, height;
        Vec2 bars;
    };
    // The bars are fractions of the screen. At 1024 by 768 a 16:9 picture is 576 high, leaving 96
    // / 768 = 0.125 above and below; at 1950 by 900 it is 1600 wide, leaving 175 / 1950 = 0.0897
    // on each side.
    for (const Case& one : {Case{1280, 720, {0, 0}}, Case{1024, 768, {0, 0.125}}, Case{1950, 900, {0.0897, 0}}}) {
        Screen::SetSize(one.width, one.height);
        LoadScene("- {name: camera, Camera: {}, CameraController: {}, CameraAspectSetter: {aspectRatio: Aspect_16_9}}");
        // A reference, so the later checks read the camera's current viewport and not a copy from
        // the start.
        const Rect& viewport = Camera::Main()->viewport;
        // Right after loading the bars may be at most half in, which shows that they slide and do
        // not jump.
        EXPECT_LE(glm::length(viewport.min), glm::length(one.bars) / 2);
        Wait(3);
        EXPECT_THAT(viewport.min, IsAbout(one.bars.x, one.bars.y));
        EXPECT_THAT(viewport.max, IsAbout(1 - one.bars.x, 1 - one.bars.y));

        Find<CameraController>("camera")->SetAspectRatio(CameraController::ECameraAspectRatio::DeviceRatio);
        Wait(3);
        EXPECT_THAT(viewport.Size(), IsAbout(1, 1));
    }
}

TEST_F(CameraTest, APanelMovesIntoAWideScreenAndShrinksIntoANarrowOne) {
    struct Case {
        int width;
        Vec2 position;
        float scale;
    };
    // At 1600 wide the panel moves by half of the extra 320. At 960 it shrinks to 960 / 1280 =
    // 0.75, and half of the 180 left over in height lifts it by 90.
    for (const Case& one : {Case{1280, {0, 0}, 1}, Case{1600, {160, 0}, 1}, Case{960, {0, 90}, 0.75}}) {
        Screen::SetSize(one.width, 720);
        const Ref<SceneObject> panel = Spawn<ScalablePanel>()->object;
        EXPECT_THAT(panel->Position(), IsAbout(one.position.x, one.position.y));
        EXPECT_THAT(panel->LocalScale(), IsAbout(one.scale, one.scale));
    }
}

TEST_F(CameraTest, AFollowerKeepsItsDistanceUntilItStops) {
    const Ref<SceneObject> target = SceneObject::Create("target");
    target->SetPosition({100, 50});
    const auto follower = Spawn<Tovan::Game::Follower>();
    follower->StartFollow(target);
    target->MoveBy({30, 5});
    Step();
    follower->StopFollow();
    target->MoveBy({30, 5});
    Step();
    // Only the first move was followed, and by its amount: the follower did not jump to the
    // target.
    EXPECT_EQ(follower->object->Position(), Vec2(30, 5));
}

TEST_F(CameraTest, VisualBoundsMoveIntoTheMiddleOfOthers) {
    LoadScene(R"(
- {name: piece, scale: [2, 2], VisualBounds: {offset: [10, 5], scale: [50, 25]}}
- {name: slot, position: [500, 300], VisualBounds: {offset: [0, 20], scale: [200, 200]}}
)");
    const auto piece = Find<VisualBounds>("piece");
    // The object's scale of 2 applies to offset and size alike: centre (20, 10), size 100 by 50.
    // (70, 35) is therefore exactly the corner, which counts as inside.
    EXPECT_TRUE(piece->Contains({70, 35}));
    EXPECT_FALSE(piece->Contains({70.1, 35}));

    VisualBoundsExtentions::MoveTo(piece, Find<VisualBounds>("slot"), 0.5f);
    Wait(1);
    // The piece keeps its 2:1 shape and grows until its width fills the slot; the height stops at
    // 100.
    EXPECT_THAT(piece->WorldScale(), IsAbout(200, 100));
    EXPECT_THAT(piece->Center(), IsAbout(500, 320));

    VisualBoundsExtentions::MoveTo(piece, Vec2(7, 8), 0.5f);
    Wait(1);
    EXPECT_THAT(piece->Center(), IsAbout(7, 8));
}

}  // namespace
