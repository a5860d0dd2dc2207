/*
 * Checks how world, screen and window positions map to each other, both by calculation and by the
 * pixels drawn. Screen fits the 1280 x 720 picture into a window, while Camera maps the world to
 * that screen. Window positions count y from the top and pixels from the bottom, so the tests flip
 * y between them.
 */
#include "engine/graphics/Camera.h"
#include "support/DrawingTest.h"

using CameraTest = DrawingTest;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

TEST_F(CameraTest, AnyWindowShowsTheWholeScreenWithTouchesWhereThingsAreDrawn) {
    struct Case {
        glm::ivec2 window;
        PixelRect area;
    };
    // The picture keeps its 16:9 shape and is centred. A height of 360 allows a width of 640,
    // leaving (1000 - 640) / 2 = 180 at each side; a width of 800 allows a height of 450, leaving
    // 175 above and below.
    for (const auto& [size, area] : {Case{{1000, 360}, {180, 0, 640, 360}}, Case{{800, 800}, {0, 175, 800, 450}}}) {
        Restart();
        OpenWindow(size.x, size.y);
        LoadScene(R"(
- {name: ground, position: [640, 360], scale: 40, SpriteView: {sprite: white#it}}
- {name: it, position: [1000, 600], scale: 0.2, SpriteView: {sprite: white#it, color: '#ff0000'}}
)");
        const glm::ivec2 touch = Screen::ToWindow({1000, 600});
        ExpectPixels({{0, 0, BLACK},
                      {size.x - 1, size.y - 1, BLACK},
                      {area.x, area.y, WHITE},
                      {area.Right() - 1, area.Top() - 1, WHITE},
                      {touch.x, size.y - touch.y, RED}});
        EXPECT_THAT(Screen::FromWindow({area.x, size.y - area.y}), IsAt(0, 0));
        EXPECT_THAT(Screen::FromWindow({area.Right(), size.y - area.Top()}), IsAt(1280, 720));
        engine.reset();
        window.reset();
    }
}

TEST_F(CameraTest, MapsThroughItsPositionSizeAndViewport) {
    LoadScene(R"(
- name: camera
  position: [1000, 0]
  Camera: {orthographicSize: 180, viewport: [0.5, 0, 0.5, 1], backgroundColor: '#ffffff'}
- {name: it, position: [1150, 100], SpriteView: {sprite: quarters#it}}
)");
    // The view is 360 units high on 720 pixels, so a unit takes 2, and its centre is at (960,
    // 360). The object is 150 and 100 units from the camera: 960 + 300 and 360 + 200.
    EXPECT_THAT(Camera::Main()->WorldToScreen({1150, 100}), IsAt(1260, 560));
    EXPECT_THAT(Camera::Main()->ScreenToWorld({640, 0}), IsAt(840, -180));
    ExpectPixels({{1162, 462, RED}, {1158, 462, WHITE}, {1270, 500, GREEN}, {640, 10, WHITE}, {639, 10, BLACK}});

    Find("camera")->SetActive(false);
    EXPECT_FALSE(Camera::Main());
    // With no active camera, screen and world positions are the same.
    EXPECT_EQ(Camera::MainView().ScreenToWorld({100, 50}), Vec2(100, 50));
}

TEST_F(CameraTest, AWiderScreenShowsMoreAndLastsOneRun) {
    Screen::SetSize(2000, 1000);
    // 720 units on 1000 pixels make the width 1440 units, 160 more than usual, so 80 are added at
    // each side.
    EXPECT_THAT(Camera::MainView().ScreenToWorld({0, 1000}), IsAt(-80, 720));
    Restart();
    EXPECT_EQ(Screen::Size(), Vec2(1280, 720));
}
