/*
 * Checks how rectangles are worked out from anchors, pivots, sizes and sprites, and how they move
 * when the canvas changes shape. The expected numbers are world units on a canvas that starts as
 * 1280 by 720 with its centre at (640, 360).
 */
#include "engine/scene/Template.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using RectTransformTest = EngineTest;

TEST_F(RectTransformTest, AnchoredAndPlainPositionsAgreeAndFollowTheCanvasShape) {
    LoadScene(R"(
- name: canvas
  CanvasScaler: {}
  Canvas: {}
  children:
    - {name: plain, position: [600, 300], RectTransform: {size: 100}}
    - {name: corner, RectTransform: {size: 100, pivot: 1, anchorMin: 1, anchorMax: 1, anchoredPosition: -20}}
    - name: frame
      RectTransform: {size: -40, anchorMin: 0, anchorMax: 1, anchoredPosition: 0}
      children:
        - {name: foot, RectTransform: {anchorMin: 0, anchorMax: 0, anchoredPosition: 5}}
)");
    EXPECT_EQ(Find<RectTransform>("plain")->AnchoredPosition(), Vec2(-40, -60));
    EXPECT_EQ(Find<RectTransform>("corner")->WorldRect(), (Rect{{1160, 600}, {1260, 700}}));
    // With stretched anchors the size is added to that of the parent, so -40 leaves a margin of 20
    // on each side.
    EXPECT_EQ(Find<RectTransform>("frame")->WorldRect(), (Rect{{20, 20}, {1260, 700}}));

    Screen::SetSize(640, 480);
    Step();
    // The width stays 1280 and the height becomes 1280 * 480 / 640 = 960, spread evenly around y
    // 360. Things anchored to the centre stay put, while the corner moves up to 840 - 20.
    EXPECT_EQ(Find<RectTransform>("canvas")->WorldRect(), (Rect{{0, -120}, {1280, 840}}));
    EXPECT_EQ(Find("plain")->Position(), Vec2(600, 300));
    EXPECT_EQ(Find("corner")->Position(), Vec2(1260, 820));
    EXPECT_EQ(Find("foot")->Position(), Vec2(25, -95));

    Find<CanvasScaler>("canvas")->SetMatchWidthOrHeight(1);
    // Matching the height keeps 720 and makes the width 720 * 640 / 480 = 960, with no step
    // needed.
    EXPECT_EQ(Find<RectTransform>("canvas")->Size(), Vec2(960, 720));

    Find("corner")->SetPosition({1, 2});
    EXPECT_EQ(Instantiate(Find("corner"), Find("canvas"))->Position(), Vec2(1, 2));
}

TEST_F(RectTransformTest, FollowsItsSpriteUntilItIsGivenASize) {
    const Ref<Image> image = Spawn<Image>();
    const Ref<RectTransform> rect = image->GetComponent<RectTransform>();
    image->sprite = Sprite::Create(Texture::Create(40, 20), {0, 0.5f});
    // The sprite's pivot places the rectangle: x 0 puts the origin on the left edge, y 0.5 halfway
    // up.
    EXPECT_EQ(rect->LocalRect(), (Rect{{0, -10}, {40, 10}}));

    rect->SetSize({100, 100});
    image->sprite = Sprite::Create(Texture::Create(8, 8));
    EXPECT_EQ(rect->Size(), Vec2(100));
    image->SetNativeSize();
    EXPECT_EQ(rect->Size(), Vec2(8));
}

}  // namespace
