/*
 * Draws into off-screen canvases and compares the pixels read back. Shapes are given with rows
 * counted from the top, while pictures from Read count from the bottom, so a stroke near y = 0 is
 * looked for in the highest row. Draw blends premultiplied colour, DrawWith applies a material's
 * factors as for straight colour, and Read gives straight colour after either. A sprite can show a
 * canvas through Texture::Showing, and later strokes then appear on screen.
 */
#include <array>
#include <cstdlib>

#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SpriteView.h"
#include "engine/graphics/Texture.h"
#include "support/DrawingTest.h"

namespace {

using enum BlendFactor;

class RenderTextureTest : public DrawingTest {
protected:
    /// Two triangles over the box, in the texture's pixels (rows growing downwards).
    static std::array<Vertex, 6> Box(Vec2 min, Vec2 max, Color color) {
        const Vertex a{min, {0, 0}, color}, b{{max.x, min.y}, {1, 0}, color};
        const Vertex c{max, {1, 1}, color}, d{{min.x, max.y}, {0, 1}, color};
        return {a, b, c, c, d, a};
    }

    // Alpha gets its own tolerance of 3, as these tests depend on the canvas's transparency and
    // blending rounds.
    static bool IsNearWithAlpha(Color32 a, Color32 b) { return IsNear(a, b) && std::abs(a.a - b.a) <= 3; }
};

}  // namespace

TEST_F(RenderTextureTest, BlendsWithTheFactorsOfItsState) {
    OpenWindow(64, 64);
    struct Case {
        const char* what;
        Color canvas, pen;
        BlendFactor source, destination;
        Color32 wanted;
    };
    const Color half = Color::WHITE.WithAlpha(0.5f), red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // The factors apply to premultiplied colour, so SrcAlpha counts a pen's alpha twice.
    const Case cases[] = {
        {"erase", Color::WHITE, half, Zero, OneMinusSrcAlpha, {255, 255, 255, 128}},
        {"erase all", green, Color::WHITE, Zero, OneMinusSrcAlpha, {0, 0, 0, 0}},
        {"paint", Color::CLEAR, red, SrcAlpha, OneMinusSrcAlpha, {255, 0, 0, 255}},
        {"paint over", green, half, SrcAlpha, OneMinusSrcAlpha, {85, 255, 85, 191}},
        {"add alpha", Color::CLEAR, half, SrcAlpha, One, {255, 255, 255, 64}},
        {"replace", green, half, One, Zero, {255, 255, 255, 128}},
    };
    // For "paint over" the pen is premultiplied to 0.5 in each channel, and SrcAlpha halves that
    // to 0.25. Half the green stays, which sums to (0.25, 0.75, 0.25) with alpha 0.75. Read
    // divides by alpha, so 0.25 / 0.75 gives 85 and 0.75 / 0.75 gives 255, with alpha 191.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RenderTexture canvas(8, 4);
        canvas.Clear(test.canvas);
        const auto box = Box({0, 0}, {4, 4}, test.pen);
        canvas.Draw({.source = test.source, .destination = test.destination}, box);
        const Bitmap picture = canvas.Read();
        ASSERT_EQ(picture.Width(), 8);
        EXPECT_PRED2(IsNearWithAlpha, picture.At(1, 1), test.wanted) << testing::PrintToString(picture.At(1, 1));
        // The box covers columns 0 … 3 of 8, so column 6 must keep the cleared colour.
        EXPECT_PRED2(IsNearWithAlpha, picture.At(6, 1), ToColor32(test.canvas)) << "beside the pen";
    }
}

TEST_F(RenderTextureTest, CountsRowsFromTheTopAndCopiesAnotherAtFullSize) {
    OpenWindow(64, 64);
    RenderTexture strokes(10, 10), canvas(10, 10);
    strokes.Clear(Color::CLEAR);
    // The top two rows, which a texture coordinate v near 1 reads.
    strokes.Draw({}, Box({0, 0}, {10, 2}, Color{0, 0, 1, 1}));
    canvas.Clear(Color::WHITE);
    // The source factor is One because the strokes already hold premultiplied colour. Where they
    // are clear, their alpha of 0 leaves the white beneath.
    canvas.Draw(strokes, {.source = One, .destination = OneMinusSrcAlpha});
    const Bitmap picture = canvas.Read();
    EXPECT_PRED2(IsNearWithAlpha, picture.At(5, 9), BLUE);
    EXPECT_PRED2(IsNearWithAlpha, picture.At(5, 5), WHITE);

    canvas.Draw(canvas, {.source = One, .destination = Zero});
    EXPECT_PRED2(IsNearWithAlpha, canvas.Read().At(5, 5), WHITE) << "drawing one into itself does nothing";
}

TEST_F(RenderTextureTest, DrawsStripsAndQuads) {
    OpenWindow(64, 64);
    RenderTexture canvas(12, 4);
    canvas.Clear(Color::CLEAR);
    const Color blue{0, 0, 1, 1};
    // A strip over the left four columns, and a quad over the right four.
    const Vertex strip[] = {{{0, 0}, {}, blue}, {{0, 4}, {}, blue}, {{4, 0}, {}, blue}, {{4, 4}, {}, blue}};
    // The strip's vertices zigzag from edge to edge, whereas a quad's go round its corners.
    // Swapping the two orders would leave part of a box empty.
    canvas.DrawStrip({}, strip);
    const Vertex quad[] = {{{8, 0}, {}, blue}, {{12, 0}, {}, blue}, {{12, 4}, {}, blue}, {{8, 4}, {}, blue}};
    canvas.DrawQuads({}, quad);
    const Bitmap picture = canvas.Read();
    // These are the outermost columns and rows of both boxes, so a shape one pixel too small is
    // noticed.
    for (const int x : {0, 3, 8, 11}) {
        for (const int y : {0, 3}) EXPECT_PRED2(IsNearWithAlpha, picture.At(x, y), BLUE) << x << ", " << y;
    }
    EXPECT_EQ(picture.At(6, 2).a, 0) << "between them";
}

TEST_F(RenderTextureTest, DrawsLinesAsThinQuadsAlongThem) {
    OpenWindow(64, 64);
    RenderTexture canvas(16, 16);
    canvas.Clear(Color::CLEAR);
    const Color red{1, 0, 0, 1};
    // Across the fourth row from the top, two pixels wide, and down the middle column, four wide.
    const Vertex lines[] = {{{0, 4}, {}, red}, {{16, 4}, {}, red}, {{8, 8}, {}, red}, {{8, 16}, {}, red}};
    // A line is centred on its points: width 2 around y = 4 covers rows 3 and 4, and width 4
    // around x = 8 covers columns 6 … 9. The second line is drawn by both calls, and the wider one
    // decides its edges.
    canvas.DrawLines({}, lines, 2);
    canvas.DrawLines({}, std::span(lines).last(2), 4);
    const Bitmap picture = canvas.Read();
    const auto at = [&](int x, int rowFromTop) { return picture.At(x, 15 - rowFromTop); };
    for (const int x : {0, 8, 15}) {
        EXPECT_PRED2(IsNearWithAlpha, at(x, 3), RED) << x;
        EXPECT_PRED2(IsNearWithAlpha, at(x, 4), RED) << x;
        EXPECT_EQ(at(x, 2).a, 0) << x;
        EXPECT_EQ(at(x, 5).a, 0) << x;
    }
    for (const int x : {6, 9}) EXPECT_PRED2(IsNearWithAlpha, at(x, 12), RED) << "four wide: " << x;
    EXPECT_EQ(at(5, 12).a, 0);
    EXPECT_EQ(at(10, 12).a, 0);
    // The vertical line begins at row 8, and its width must not lengthen it.
    EXPECT_EQ(at(8, 7).a, 0) << "before the line's start";
}

TEST_F(RenderTextureTest, ACanvasFirstShownInTheMiddleOfAFrameLeavesTheRestOfItInPlace) {
    OpenWindow();
    // Made, but never drawn into: it is readied on the graphics card as it is first drawn.
    const auto canvas = std::make_shared<RenderTexture>(10, 10);
    const auto view = Spawn<SpriteView>("canvas");
    view->sprite = Sprite::Create(Texture::Showing(canvas), {0, 0});
    view->object->SetPosition({100, 100});
    const auto after = Spawn<SpriteView>("after");
    after->sprite = Sprite::Load("white#it");
    after->color = {1, 0, 0, 1};
    // Order 1 draws this sprite after the canvas, so it would be lost if readying the canvas left
    // drawing pointed away from the window.
    after->order = 1;
    after->object->SetPosition({640, 360});
    ExpectPixels({{640, 360, RED}, {105, 105, BLACK}});
}

TEST_F(RenderTextureTest, KeepsOnlyItsClearColourWithoutAWindow) {
    // A size of zero is raised to one, so the second canvas is 1 x 3.
    RenderTexture never(2, 2), canvas(0, 3);
    EXPECT_EQ(canvas.Width(), 1);
    canvas.Clear(Color::WHITE.WithAlpha(0.5f));
    canvas.Draw({}, Box({0, 0}, {1, 3}, {1, 0, 0, 1}));
    // Without a window there is nothing to draw on: Read gives an empty picture and the stroke is
    // dropped, but the clear colour is remembered and applied once a window is open.
    EXPECT_TRUE(canvas.Read().IsEmpty());
    EXPECT_EQ(canvas.Target(), nullptr);

    OpenWindow(64, 64);
    EXPECT_PRED2(IsNearWithAlpha, canvas.Read().At(0, 2), (Color32{255, 255, 255, 128})) << "the stroke is lost";
    EXPECT_PRED2(IsNearWithAlpha, never.Read().At(1, 1), (Color32{0, 0, 0, 0})) << "never cleared";
}

TEST_F(RenderTextureTest, IsShownAsItIsDrawnIntoWithoutUploads) {
    OpenWindow();
    const auto canvas = std::make_shared<RenderTexture>(100, 100);
    const auto view = Spawn<SpriteView>();
    const Asset<Texture> shown = Texture::Showing(canvas);
    view->sprite = Sprite::Create(shown, {0, 0});
    view->object->SetPosition({100, 100});
    canvas->Clear(Color::WHITE);
    ExpectPixels({{150, 125, WHITE}, {150, 175, WHITE}});

    // Taken after the first look, so that what showing the canvas cost is not blamed on the
    // stroke.
    const size_t before = Graphics::Stats().bytesUploaded;
    // Rows 0 … 49 from the top are the upper half on screen, y = 150 … 200, because the window's y
    // grows upwards.
    canvas->Draw({}, Box({0, 0}, {100, 50}, {1, 0, 0, 1}));
    ExpectPixels({{150, 125, WHITE}, {150, 175, RED}});
    EXPECT_EQ(Graphics::Stats().bytesUploaded, before);
    // GetPixel also counts from the bottom, so row 75 of 100 lies within the stroke.
    EXPECT_PRED2(IsNearWithAlpha, ToColor32(shown->GetPixel(50, 75)), RED) << "read from the card";
}

TEST_F(RenderTextureTest, PaintsWithAMaterialsPropertiesOnStraightColour) {
    OpenWindow(64, 64);
    struct Case {
        const char* what;
        Color canvas, pen;
        BlendFactor source, destination;
        float alpha, factorA, cutoff;
        Color32 wanted;
    };
    const Color half = Color::WHITE.WithAlpha(0.5f), red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // A child's half-transparent pen lies half over the canvas: the pairs are taken for straight colour.
    const Case cases[] = {
        {"half pen over green", green, half, SrcAlpha, OneMinusSrcAlpha, 1, 1, 0, {128, 255, 128, 255}},
        {"half pen on clear", Color::CLEAR, half, SrcAlpha, OneMinusSrcAlpha, 1, 1, 0, {255, 255, 255, 128}},
        {"_Alpha halves the pen", Color::WHITE, red, SrcAlpha, OneMinusSrcAlpha, 0.5f, 1, 0, {255, 128, 128, 255}},
        {"strokes add alpha", Color::CLEAR, half, SrcAlpha, One, 1, 1, 0, {255, 255, 255, 128}},
        {"erasing with alpha only", green, half, Zero, OneMinusSrcAlpha, 1, 0, 0, {0, 255, 0, 128}},
        {"_FactorA 0 paints no colour", green, half, SrcAlpha, OneMinusSrcAlpha, 1, 0, 0, {0, 128, 0, 255}},
        {"_Cutoff leaves out faint pixels", green, half, SrcAlpha, OneMinusSrcAlpha, 1, 1, 0.6f, {0, 255, 0, 255}},
    };
    // Half a white pen over green gives (0.5, 1, 0.5), and alpha adds up to 0.5 + 0.5 x 1 = 1,
    // where Draw with the same factors leaves 191. _FactorA scales the pen's colour but not its
    // alpha: at 0 a half-transparent black pen darkens the green to 128. A _Cutoff of 0.6 drops
    // the pen's alpha of 0.5 altogether.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RenderTexture canvas(8, 4);
        canvas.Clear(test.canvas);
        Material pen;
        pen.SetBlend(test.source, test.destination);
        pen.SetFloat("_Alpha", test.alpha);
        pen.SetFloat("_FactorA", test.factorA);
        pen.SetFloat("_Cutoff", test.cutoff);
        canvas.DrawWith(pen, Box({0, 0}, {4, 4}, test.pen));
        const Bitmap picture = canvas.Read();
        EXPECT_PRED2(IsNearWithAlpha, picture.At(1, 1), test.wanted) << testing::PrintToString(picture.At(1, 1));
        EXPECT_PRED2(IsNearWithAlpha, picture.At(6, 1), ToColor32(test.canvas)) << "beside the pen";
    }
}

TEST_F(RenderTextureTest, StampsTheShapeOfAMaterialsMainTexture) {
    OpenWindow(64, 64);
    // A pen opaque on its left half only.
    Bitmap shape(4, 4, {0, 0, 0, 0});
    shape.Paste(Bitmap(2, 4, WHITE), 0, 0);
    Material pen;
    pen.SetTexture("_MainTex", Texture::Create(shape));
    pen.SetColor("_Color", {0, 0, 1, 1});
    pen.SetBlend(SrcAlpha, OneMinusSrcAlpha);
    RenderTexture canvas(8, 8);
    canvas.Clear(Color::WHITE);
    // The 4 x 4 shape is stretched over the 8 x 8 box, so its opaque half covers columns 0 … 3,
    // tinted by _Color.
    canvas.DrawWith(pen, Box({0, 0}, {8, 8}, Color::WHITE));
    const Bitmap picture = canvas.Read();
    EXPECT_PRED2(IsNearWithAlpha, picture.At(1, 4), BLUE);
    EXPECT_PRED2(IsNearWithAlpha, picture.At(6, 4), WHITE);

    const Asset<Texture> whole = Texture::Create(1, 1, Color::WHITE);
    // The picture given here takes the place of _MainTex, and the tint still applies, so the right
    // half turns blue as well.
    canvas.DrawWith(pen, Box({0, 0}, {8, 8}, Color::WHITE), whole.get());
    EXPECT_PRED2(IsNearWithAlpha, canvas.Read().At(6, 4), BLUE) << "a picture given instead";
}

/// A stroke buffer with alpha over its left half, rows 0 … 4 from the top half-faint and the rest solid.
class RevealTest : public RenderTextureTest {
protected:
    // The strokes are made together with the test object, before this runs. The window has to be
    // open before the two Draw calls, because strokes drawn without one are dropped.
    void SetUp() override {
        OpenWindow();
        strokes->Clear(Color::CLEAR);
        strokes->Draw({}, Box({0, 0}, {5, 5}, Color::WHITE.WithAlpha(0.5f)));
        strokes->Draw({}, Box({0, 5}, {5, 10}, Color::WHITE));
        reveal.program = DrawProgram::Reveal;
        // The source supplies the colour and the strokes supply the alpha.
        reveal.SetTexture("_SourceTex", Texture::Create(10, 10, {1, 0, 0, 1}));
        reveal.SetTexture("_RenderTex", Texture::Showing(strokes));
    }

    std::shared_ptr<RenderTexture> strokes = std::make_shared<RenderTexture>(10, 10);
    Material reveal;
};

TEST_F(RevealTest, WritesTheSourceWhereTheStrokesHaveAlpha) {
    RenderTexture canvas(10, 10);
    canvas.Clear(Color::WHITE);
    reveal.SetBlend(SrcAlpha, OneMinusSrcAlpha);
    // Faint strokes let half the red through: 0.5 x red + 0.5 x white = (255, 128, 128).
    canvas.DrawWith(*strokes, reveal);
    Bitmap picture = canvas.Read();
    EXPECT_PRED2(IsNearWithAlpha, picture.At(2, 2), RED) << "solid strokes (rows count from the bottom)";
    EXPECT_PRED2(IsNearWithAlpha, picture.At(2, 7), (Color32{255, 128, 128, 255})) << "faint strokes";
    EXPECT_PRED2(IsNearWithAlpha, picture.At(7, 5), WHITE) << "no strokes";

    // A mask over the bottom half hides the top; a material's own picture is its "_RenderTex".
    Bitmap bottom(10, 10, {0, 0, 0, 0});
    bottom.Paste(Bitmap(10, 5, WHITE), 0, 0);
    reveal.SetTexture("_MaskTex", Texture::Create(bottom));
    reveal.SetColor("_Color", {0, 0, 1, 1});
    canvas.Clear(Color::WHITE);
    // These corners have v = 1 at the top, the reverse of Box, because the strokes and the mask
    // have their top rows at v near 1. With Box's coordinates the mask would hide the other half.
    const Vertex a{{0, 0}, {0, 1}, Color::WHITE}, b{{10, 0}, {1, 1}, Color::WHITE};
    const Vertex c{{10, 10}, {1, 0}, Color::WHITE}, d{{0, 10}, {0, 0}, Color::WHITE};
    canvas.DrawWith(reveal, std::array{a, b, c, c, d, a});
    picture = canvas.Read();
    EXPECT_PRED2(IsNearWithAlpha, picture.At(2, 2), BLACK) << "red tinted blue";
    EXPECT_PRED2(IsNearWithAlpha, picture.At(2, 7), WHITE) << "masked";
}

TEST_F(RevealTest, ShowsTheSourceOnScreenThroughAViewOfTheStrokes) {
    const auto view = Spawn<SpriteView>();
    view->sprite = Sprite::Create(Texture::Showing(strokes), {0, 0});
    view->object->SetPosition({100, 100});
    // The 10 x 10 strokes now span 100 … 200 on both axes, so (125, 175) falls in column 2 and row
    // 7 from the bottom, among the faint ones.
    view->object->SetLocalScale(10);
    auto material = reveal.Copy();
    // This multiplies the strokes' alpha: over black, solid ones give 0.5 x 255 = 128 of red and
    // faint ones 0.5 x 0.5 x 255 = 64.
    material->SetFloat("_Alpha", 0.5f);
    view->material = material;
    // Over the black of the window.
    ExpectPixels({{125, 125, {128, 0, 0, 255}}, {125, 175, {64, 0, 0, 255}}, {175, 125, BLACK}});
}

TEST_F(RenderTextureTest, ShowsACoverLaidBeforeTheWindowOpened) {
    // A scene's painter lays its cover when the scene starts, which can be before anything is drawn.
    const auto cover = std::make_shared<RenderTexture>(10, 10);
    cover->Clear(Color::WHITE);
    const auto view = Spawn<SpriteView>();
    view->sprite = Sprite::Create(Texture::Showing(cover), {0, 0});
    view->object->SetPosition({100, 100});
    view->object->SetLocalScale(10);
    const auto reveal = std::make_shared<Material>();
    reveal->program = DrawProgram::Reveal;
    reveal->SetTexture("_SourceTex", Texture::Create(10, 10, {1, 0, 0, 1}));
    // The material is given no _RenderTex, so the cover comes from the view's own sprite.
    view->material = reveal;
    ExpectPixels({{125, 125, RED}, {175, 175, RED}});

    // Rubbed away on its left, the cover shows the window's black there.
    cover->Draw({.source = Zero, .destination = OneMinusSrcAlpha}, Box({0, 0}, {5, 10}, Color::WHITE));
    // The frame has to pick up the erased columns 0 … 4 although neither the sprite nor the
    // material was touched.
    ExpectPixels({{125, 125, BLACK}, {175, 175, RED}});
}
