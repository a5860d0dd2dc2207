/*
 * Checks the order in which drawables are painted and how few draw calls that takes. DrawOrder is
 * asked directly for the sorting; the other tests draw a picture and then read Graphics::Stats,
 * which must therefore come after Look or ExpectPixels. Saving calls must never change the
 * picture, so pixels are checked wherever sprites overlap.
 */
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/SpriteView.h"
#include "support/DrawingTest.h"

using DrawOrderTest = DrawingTest;

TEST_F(DrawOrderTest, SortsByLayerOrderDepthAndHierarchyWithinGroups) {
    LoadScene(R"(
- {name: k, SpriteView: {sortingLayer: 1, order: -9}}
- {name: c, z: -1, SpriteView: {}}
- {name: a, SpriteView: {}, children: [{name: b, SpriteView: {}}]}
- name: e
  SpriteView: {order: -20}
  SortingGroup: {order: 5}
  children:
    - {name: h, SpriteView: {order: 100}}
    - {name: j, SortingGroup: {order: 7, sortAtRoot: true}, SpriteView: {}}
    - {name: inner, SortingGroup: {}, children: [{name: g, SpriteView: {order: 500}}, {name: f, SpriteView: {}}]}
- {name: i, SpriteView: {order: 6}}
- {name: d, SortingGroup: {order: 99, enabled: false}, SpriteView: {order: 4}}
)");
    DrawOrder order;
    std::string names;
    for (const Drawable* drawable : order.Sort()) names += drawable->object->Name();
    // The names spell the expected order. Layer 1 puts k last in spite of its order of -9, and the
    // disabled group leaves d at 4. Inside the group of e, g stays below h although 500 is more
    // than 100, because its own group counts as 0. Only j leaves the group, through sortAtRoot,
    // and takes its 7 among the roots.
    EXPECT_EQ(names, "abcdefghijk");
    EXPECT_TRUE(DrawOrder::IsInFront(Find<Drawable>("i"), Find<Drawable>("h")));
    EXPECT_FALSE(DrawOrder::IsInFront(Find<Drawable>("g"), Find<Drawable>("h")));
}

TEST_F(DrawOrderTest, DrawCallsAreSharedOnlyWhereThePictureStaysTheSame) {
    LoadScene(R"(
- {name: a, position: [100, 100], SpriteView: {sprite: quarters#it}}
- {name: b, position: [300, 100], SpriteView: {sprite: white#it}}
- {name: c, position: [500, 100], SpriteView: {sprite: quarters#it}}
- {name: far, position: [2000, 100], SpriteView: {sprite: white#it, color: '#ffffff80'}}
- {name: unseen, position: [700, 100], SpriteView: {sprite: white#it, color: '#ffffff00'}}
)");
    Look();
    // The sprites a and c share a texture and a call, as b between them overlaps neither. The one
    // off the screen and the one with no alpha cost nothing.
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);

    Find("c")->SetX(300);
    ExpectPixels({{275, 75, RED}, {325, 125, WHITE}});
    // Now c lies on b and has to be drawn after it, so it can no longer join a.
    EXPECT_EQ(Graphics::Stats().drawCalls, 3);
}

TEST_F(DrawOrderTest, NothingIsDrawnBeneathAnOpaqueBackdrop) {
    LoadScene(R"(
- {name: hidden, position: [100, 100], SpriteView: {sprite: quarters#it}}
- {name: backdrop, position: [640, 360], scale: [12.8, 7.2], SpriteView: {sprite: white#it}}
)");
    ExpectPixels({{0, 0, WHITE}, {75, 75, WHITE}, {1279, 719, WHITE}});
    // The sprite of 100 units, scaled by 12.8 and 7.2, covers the screen exactly, so the one
    // beneath it is left out.
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);

    // One unit to the right uncovers the first column of pixels.
    Find("backdrop")->SetX(641);
    ExpectPixels({{0, 0, BLACK}, {1, 0, WHITE}});
    Find("backdrop")->SetX(640);
    Find<SpriteView>("backdrop")->SetAlpha(0.5f);
    // Half of white over red gives (255, 128, 128), and over black an even grey, so the hidden
    // sprite has to be drawn again.
    ExpectPixels({{75, 75, {255, 128, 128}}, {600, 300, {128, 128, 128}}});
}

TEST_F(DrawOrderTest, ManySpritesOfOnePageTakeOneCallAtAnySizeAndTint) {
    const auto sprite = Assets::Load<Sprite>("quarters#it");
    for (int i = 0; i < 180; ++i) {
        const auto view = Spawn<SpriteView>();
        view->sprite = sprite;
        view->SetAlpha(0.2f + i % 5 * 0.2f);
        // Keeps all centres on the screen, with x up to 1124 and y below 650, so that no sprite is
        // left out of the count.
        view->object->SetPosition({50 + i * 6, 50 + i * 37 % 600});
        view->object->SetLocalScale(0.1f + i % 9 * 0.1f);
    }
    Look();
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    // Two triangles for each of the 180 sprites.
    EXPECT_EQ(Graphics::Stats().triangles, 360);
}
