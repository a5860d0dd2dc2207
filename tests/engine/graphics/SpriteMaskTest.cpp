/*
 * Loads small scenes with masks and checks which pixels of the masked sprites remain. The shape
 * quarters#it has a transparent upper right quarter, which shows that a mask cuts by its picture
 * and not by its box. Where a test changes the live scene and looks again, each step builds on
 * what the one before left.
 */
#include "engine/graphics/SpriteMask.h"
#include "support/DrawingTest.h"

using SpriteMaskTest = DrawingTest;

TEST_F(SpriteMaskTest, CutsOnlyWhatLiesInItsRangeAndGroup) {
    LoadScene(R"(
- {name: ground, position: [640, 360], scale: 20, SpriteView: {sprite: white#it}}
- name: dark
  position: [640, 360]
  scale: 20
  SpriteView: {sprite: white#it, color: '#0000ff', order: 5, maskInteraction: VisibleOutsideMask}
- name: hole
  position: [100, 100]
  SpriteMask: {sprite: quarters#it, isCustomRangeActive: true, backSortingOrder: 0, frontSortingOrder: 5}
- name: too low
  position: [300, 100]
  SpriteMask: {sprite: white#it, isCustomRangeActive: true, backSortingOrder: 0, frontSortingOrder: 4}
- name: group
  position: [500, 100]
  SortingGroup: {order: 9}
  children:
    - {name: window, SpriteMask: {sprite: quarters#it}}
    - {name: view, scale: 3, SpriteView: {sprite: white#it, color: '#ff0000', maskInteraction: VisibleInsideMask}}
)");
    // The range of hole includes 5 and so cuts dark, whose order is 5, while too low stops at 4
    // and does nothing. At (600, 100) view is hidden, as it lies outside the mask of its group.
    ExpectPixels(
        {{75, 75, WHITE}, {125, 125, BLUE}, {300, 100, BLUE}, {475, 75, RED}, {525, 125, BLUE}, {600, 100, BLUE}});

    // With view out of the way, (475, 75) shows dark uncut: a mask in a group does not reach
    // sprites outside it.
    Find("view")->SetActive(false);
    Find("hole")->SetX(700);
    ExpectPixels({{75, 75, BLUE}, {675, 75, WHITE}, {475, 75, BLUE}});

    Find("view")->SetActive(true);
    // A sprite visible inside masks disappears when no mask is left for it.
    Find("window")->SetActive(false);
    Find("hole")->Destroy();
    Step();
    ExpectPixels({{675, 75, BLUE}, {475, 75, BLUE}});
}

TEST_F(SpriteMaskTest, StencilMaterialsRevealABar) {
    WriteContent("mark.material.yaml", "stencil: Write");
    WriteContent("inside.material.yaml", "stencil: Inside");
    LoadScene(R"(
- {name: bar, position: [200, 100], SpriteView: {sprite: quarters#it, material: inside, order: 1}}
- {name: stencil, position: [140, 100], SpriteView: {sprite: white#it, material: mark}}
)");
    // Although bar is listed first, order 1 draws it after stencil has marked x = 90 … 190. The
    // marker itself stays unseen, as x = 120 shows.
    ExpectPixels({{120, 75, BLACK}, {185, 75, RED}, {195, 75, BLACK}});
}

// Software rendering has a fast path and a general one, and any mask sends the whole frame down the second.
TEST_F(SpriteMaskTest, AMaskLeavesTheRestOfThePictureAsItWas) {
    std::string scene = "- {name: mask, active: false, SpriteMask: {sprite: white#it}, position: [5, 5]}\n";
    for (int i = 0; i < 60; ++i) {
        // The list mixes upright, slanted, mirrored and tinted sprites. For i = 7 it gives
        // position (980.3, 0.2), rotation 180, scale (-0.9, 1.5) and the tinted white sprite.
        scene += fmt::format(
            "- {{name: it, position: [{}, {}], rotation: {}, scale: [{}, {}], SpriteView: {{sprite: {}#it, color: "
            "'{}'}}}}\n",
            i % 10 * 140.f + 0.3f, i / 10 * 140.f + 0.2f, i % 5 == 4 ? 30 : i % 5 * 90,
            (i % 2 ? -0.3f : 0.3f) * (2 + i % 3), 0.6f + i % 4 * 0.3f, i % 7 ? "quarters" : "white",
            i % 3 ? "#80c0ffc0" : "#ffffff");
    }
    LoadScene(scene);
    const Bitmap plain = Look();
    // None of the sprites asks for masking, so the mask may change how the frame is drawn but not
    // what it shows.
    Find("mask")->SetActive(true);
    const Bitmap masked = Look();
    int differences = 0;
    for (size_t i = 0; i < plain.Pixels().size(); ++i) differences += !IsNear(masked.Pixels()[i], plain.Pixels()[i]);
    EXPECT_LT(differences, 20);  // a pixel whose centre lies on an edge may fall either way
}
