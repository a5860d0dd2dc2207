/*
 * Places sprites from scene text and checks single pixels in and around them. The sprite
 * quarters#it is 100 units wide, red at the lower left, green at the lower right, blue at the
 * upper left and transparent at the upper right, so a flip or turn shows in the colours. Atlases
 * and materials are written before the scene that names them is loaded.
 */
#include "engine/graphics/SpriteView.h"
#include "support/DrawingTest.h"

using SpriteViewTest = DrawingTest;

TEST_F(SpriteViewTest, FollowsTransformAndFlips) {
    LoadScene(R"(
- {name: plain, position: [100, 100], SpriteView: {sprite: quarters#it}}
- {name: flipped, position: [300, 100], SpriteView: {sprite: quarters#it, flipX: true}}
- {name: mirrored, position: [500, 100], scale: [2, -1], SpriteView: {sprite: quarters#it}}
- {name: turned, position: [700, 100], rotation: 90, SpriteView: {sprite: quarters#it}}
- {name: disabled, position: [900, 100], SpriteView: {sprite: white#it, enabled: false}}
- {name: inactive, active: false, children: [{name: child, position: [900, 100], SpriteView: {sprite: white#it}}]}
)");
    // The scale of [2, -1] widens mirrored to x = 400 … 600 and puts red and green on top. A
    // rotation of 90 runs counterclockwise and takes red from the lower left to the lower right.
    // Both hidden sprites share (900, 100), so one black pixel vouches for the two.
    ExpectPixels({{50, 50, RED},
                  {49, 50, BLACK},
                  {149, 50, GREEN},
                  {150, 50, BLACK},
                  {75, 125, BLUE},
                  {125, 125, BLACK},
                  {275, 75, GREEN},
                  {325, 125, BLUE},
                  {410, 125, RED},
                  {590, 125, GREEN},
                  {725, 75, RED},
                  {725, 125, GREEN},
                  {900, 100, BLACK}});
}

TEST_F(SpriteViewTest, ATrimmedSpriteKeepsItsFrameAndPivot) {
    WriteContent("trimmed.atlas.yaml", R"(
pages: [{file: quarters.0.png, size: [100, 100], opaque: false, readable: false}]
sprites:
  it: {page: 0, pixels: [5, 5, 30, 30], bounds: [30, 20, 20, 20], frame: [10, 10, 100, 60], pivot: [10, 70]}
)");
    LoadScene(R"(
- {name: it, position: [100, 100], SpriteView: {sprite: trimmed#it}}
- {name: tiles, position: [400, 100], SpriteView: {sprite: trimmed#it, drawMode: Tiled, size: [130, 60]}}
)");
    // Atlas rows grow downwards, so the pivot (10, 70) is the lower left corner of a frame from
    // (10, 10) to (110, 70). The bounds lie 20 … 40 to the right of it and 30 … 50 above, which
    // puts the picture at (120, 130) to (140, 150).
    EXPECT_EQ(Find<SpriteView>("it")->WorldBounds(), Rect::FromCorner({100, 100}, {100, 60}));
    // Tiles repeat by the whole frame of 100, empty margins included. The second blue patch would
    // run from 520 to 540, and the size of 130 cuts it at 530.
    ExpectPixels({{120, 130, BLUE},
                  {139, 149, BLUE},
                  {119, 130, BLACK},
                  {130, 150, BLACK},
                  {430, 140, BLUE},
                  {470, 140, BLACK},
                  {529, 140, BLUE},
                  {531, 140, BLACK}});
}

TEST_F(SpriteViewTest, SlicesKeepTheirBordersAndTilesRepeat) {
    Bitmap framed(40, 40, RED);
    framed.Paste(Bitmap(24, 20, GREEN), 6, 12);
    // The borders are left, top, right and bottom, and match the red rim: 6, 40 - 12 - 20 = 8, 40
    // - 6 - 24 = 10, and 12.
    WriteSprite("framed", framed, 1, "border: [6, 8, 10, 12]");
    LoadScene(R"(
- {name: sliced, position: [200, 200], SpriteView: {sprite: framed#it, drawMode: Sliced, size: [200, 100]}}
- {name: squeezed, position: [400, 200], SpriteView: {sprite: framed#it, drawMode: Sliced, size: [8, 100]}}
- {name: tiled, position: [625, 200], SpriteView: {sprite: quarters#it, drawMode: Tiled, size: [250, 100]}}
)");
    // The rim keeps its width when stretched: sliced spans x = 100 … 300 and is red up to 106 and
    // from 290. The width of squeezed is 8, less than the 16 of its side borders, and they must
    // not spill past 396 … 404.
    ExpectPixels({{104, 200, RED},
                  {112, 200, GREEN},
                  {284, 200, GREEN},
                  {292, 200, RED},
                  {300, 200, BLACK},
                  {200, 160, RED},
                  {200, 166, GREEN},
                  {200, 238, GREEN},
                  {200, 244, RED},
                  {397, 200, RED},
                  {395, 200, BLACK},
                  {404, 200, BLACK},
                  {525, 175, RED},
                  {575, 175, GREEN},
                  {625, 175, RED},
                  {745, 175, RED},
                  {755, 175, BLACK}});
}

TEST_F(SpriteViewTest, ColourAlphaAndMaterialsMix) {
    WriteContent("black.material.yaml", "colors: {_Color: '#000000'}");
    WriteContent("glow.material.yaml", "{blend: [SrcAlpha, One], floats: {_Alpha: 0.5}}");
    LoadScene(R"(
- {name: ground, position: [640, 360], scale: 20, SpriteView: {sprite: white#it, color: '#0000ff'}}
- {name: faint, position: [100, 100], SpriteView: {sprite: white#it, color: '#ff000080'}}
- {name: shadow, position: [300, 100], SpriteView: {sprite: quarters#it, material: black}}
- {name: glow, position: [500, 100], SpriteView: {sprite: quarters#it, material: glow}}
)");
    // Half-transparent red replaces half the blue in faint, while glow adds 0.5 x red and keeps
    // the blue whole because its destination factor is One.
    ExpectPixels({{100, 100, {128, 0, 127}}, {275, 75, BLACK}, {325, 125, BLUE}, {475, 75, {128, 0, 255}}});
}

TEST_F(SpriteViewTest, MistakesNameTheirFileAndLine) {
    WriteContent("odd.material.yaml", "\nblend: [One, Sometimes]");
    const std::pair<const char*, const char*> cases[] = {
        {"sprite: white#other", "no group 'other'"},
        {"sprite: white", "drawing#group"},
        {"sprite: nowhere#it", "nowhere.atlas.yaml"},
        {"material: odd", "odd.material.yaml:2"},
        {"size: [5, 5]", "drawMode"},
    };
    for (const auto& [fields, complaint] : cases) {
        LoadScene(fmt::format("- name: it\n  SpriteView: {{{}}}", fields));
        // One matcher in ElementsAre demands exactly one error, which names the scene's line as
        // well as the cause.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Test.scene.yaml:2"), HasSubstr(complaint))));
    }
}
