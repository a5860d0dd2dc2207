#include "engine/graphics/ClippedSpriteView.h"
#include "support/DrawingTest.h"

using ClippedSpriteViewTest = DrawingTest;

// The quarters are red at the bottom left, green at the bottom right, blue at the top left; the top right is empty.
TEST_F(ClippedSpriteViewTest, ShowsOnlyWhatLiesInsideItsWindowAlsoWhenMirroredOrMoved) {
    LoadScene(R"(
- {name: window, position: [125, 100]}
- {name: left, position: [275, 100]}
- {name: it, position: [100, 100], ClippedSpriteView: {sprite: quarters#it, window: window, windowSize: [50, 200]}}
- name: mirrored
  position: [300, 100]
  scale: [-1, 1]
  ClippedSpriteView: {sprite: quarters#it, window: left, windowSize: [50, 200]}
)");
    ExpectPixels({{75, 75, BLACK}, {75, 125, BLACK}, {110, 75, GREEN}, {260, 75, GREEN}, {325, 75, BLACK}});

    Find("it")->SetX(400);
    EXPECT_TRUE(Find<ClippedSpriteView>("it")->LocalBounds().IsEmpty());
    ExpectPixels({{410, 75, BLACK}, {110, 75, BLACK}});
    Find("window")->SetX(440);
    ExpectPixels({{430, 75, GREEN}, {380, 75, BLACK}});
}
