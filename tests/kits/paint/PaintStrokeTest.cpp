/*
 * Checks the arithmetic behind a pen's strokes and the pixels they leave on a canvas. Some tests
 * call the mapping, blending, spacing and colour functions on plain numbers; others build capsule
 * or stamp vertices, draw them with the fixture's pen on a white render texture and read rows back
 * as text. Canvas pixels are counted from the top, bitmaps and texture coordinates from the
 * bottom, and the expected values rest on that flip.
 */
#include <algorithm>

#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture.h"
#include "kits/paint/CanvasPixels.h"
#include "kits/paint/PaintStroke.h"
#include "support/DrawingTest.h"

using namespace Tovan;
using namespace Tovan::PaintStroke;

namespace {

using enum BlendFactor;

MATCHER_P(IsAbout, wanted, "") {
    return glm::distance(arg, wanted) < 1e-4f;
}

class PaintStrokeTest : public DrawingTest {
protected:
    /// A round pen of 8 pixels, opaque within 4 of its middle, painting blue over a white canvas.
    PaintStrokeTest() {
        pen.SetTexture("_MainTex", DiscPen(8));
        pen.SetColor("_Color", {0, 0, 1, 1});
        ApplyPenBlend(pen, CanvasKind::Line, false);
    }

    /// A row of the canvas, as '#' for blue and '.' for white; rows are counted from the top.
    static std::string Row(const Bitmap& picture, int row) {
        // Blue has a red of 0 and white one of 255, so 128 splits a blended pixel at the half. The
        // row is flipped because the bitmap counts its rows from the bottom.
        std::string marks;
        for (int x = 0; x < picture.Width(); ++x)
            marks += picture.At(x, picture.Height() - 1 - row).r < 128 ? '#' : '.';
        return marks;
    }

    Material pen;
};

}  // namespace

TEST_F(PaintStrokeTest, MapsTextureCoordinatesQuadsAndRectanglesOntoCanvasPixels) {
    const glm::ivec2 size{200, 100};
    EXPECT_THAT(PixelOf({0, 0}, size), IsAbout(Vec2(0, 100))) << "bottom left";
    EXPECT_THAT(PixelOf({1, 1}, size), IsAbout(Vec2(200, 0))) << "top right";
    // 50 is 0.25 × 200; y turns over, so (1 - 0.75) × 100 = 25.
    EXPECT_THAT(PixelOf({0.25f, 0.75f}, size), IsAbout(Vec2(50, 25)));
    // The quad measures 2 × 1 units, centred.
    EXPECT_THAT(QuadUv({0, 0}, size), IsAbout(Vec2(0.5f)));
    // 200 × 100 pixels at 0.01 units each run from -1 to 1 and from -0.5 to 0.5, so this is the
    // top left corner.
    EXPECT_THAT(QuadUv({-1, 0.5f}, size), IsAbout(Vec2(0, 1)));
    // A rectangle of 200 × 100 units, its pivot at the bottom left or in the middle.
    EXPECT_THAT(RectUv({50, 25}, {0, 0}, size), IsAbout(Vec2(0.25f)));
    EXPECT_THAT(RectUv({0, 0}, {0.5f, 0.5f}, size), IsAbout(Vec2(0.5f)));

    const Rect unit{{0, 0}, {1, 1}};
    EXPECT_TRUE(AcceptsTouchDown(unit, {1, 0}));
    EXPECT_FALSE(AcceptsTouchDown(unit, {1.01f, 0.5f}));
    EXPECT_FALSE(AcceptsTouchDown(unit, {150, 50})) << "a pixel, not a texture coordinate";
}

TEST_F(PaintStrokeTest, BlendsAndStartsEachKindOfCanvasAsItsModeAsks) {
    struct Case {
        CanvasKind kind;
        bool isErase;
        BlendFactor source, destination;
        float factorA;  // -1: none
        Color start;
    };
    const Color canvas{0.2f, 0.4f, 0.6f, 0.5f};
    // Erasing has one blend and an opaque start for every kind; painting starts clear, a Line from
    // Color::CLEAR and the others from the canvas's own colour with no alpha.
    const Case cases[] = {
        {CanvasKind::Reveal, false, SrcAlpha, One, -1, canvas.WithAlpha(0)},
        {CanvasKind::Reveal, true, Zero, OneMinusSrcAlpha, -1, canvas.WithAlpha(1)},
        {CanvasKind::Line, false, SrcAlpha, OneMinusSrcAlpha, 1, Color::CLEAR},
        {CanvasKind::Line, true, Zero, OneMinusSrcAlpha, 0, canvas.WithAlpha(1)},
        {CanvasKind::Plain, false, SrcAlpha, SrcAlpha, -1, canvas.WithAlpha(0)},
        {CanvasKind::Plain, true, Zero, OneMinusSrcAlpha, -1, canvas.WithAlpha(1)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(test.kind) << (test.isErase ? " erasing" : " painting"));
        Material material;
        // Set to 0.3 first, so the 0 found below must have been written by ApplyPenBlend; the
        // fallback of 1 there would betray a missing value.
        material.SetFloat("_Cutoff", 0.3f);
        ApplyPenBlend(material, test.kind, test.isErase);
        EXPECT_EQ(material.GetFloat("_BlendSrc"), static_cast<float>(test.source));
        EXPECT_EQ(material.GetFloat("_BlendDst"), static_cast<float>(test.destination));
        EXPECT_EQ(material.GetFloat("_FactorA", -1), test.factorA);
        EXPECT_EQ(material.GetFloat("_Cutoff", 1), 0);
        EXPECT_EQ(StartColor(test.kind, test.isErase, canvas), test.start);
    }
}

TEST_F(PaintStrokeTest, SpacesStampsAlongASegmentAndNeverStallsOnAStepOfNothing) {
    struct Case {
        const char* what;
        Vec2 from, to;
        float step;
        size_t count;
    };
    // Centres start at the first point and stop short of the last: 0, 2, 4, 6 and 8 for ten pixels
    // by 2. A step of 0 or NaN falls back to 1, so a length of 10 gives 10 centres and (3, 4), of
    // length 5, gives 5.
    const Case cases[] = {
        {"equal points", {5, 5}, {5, 5}, 2, 0},
        {"shorter than a step", {0, 0}, {1, 0}, 2, 1},
        {"the end is left for the next", {0, 0}, {10, 0}, 2, 5},
        {"a step of nothing", {0, 0}, {10, 0}, 0, 10},
        {"a step that is not a number", {0, 0}, {3, 4}, NAN, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<Vec2> centres = StampCentres(test.from, test.to, test.step);
        ASSERT_EQ(centres.size(), test.count);
        if (!centres.empty()) EXPECT_EQ(centres.front(), test.from);
    }
    EXPECT_EQ(StampStep({32, 16}, 0.02f), 1) << "at least a pixel";
    // The shorter side counts: 200 × 0.02 = 4, where 400 would give 8.
    EXPECT_FLOAT_EQ(StampStep({400, 200}, 0.02f), 4);
    EXPECT_EQ(StampStep({32, 16}, 0), 1);
}

TEST_F(PaintStrokeTest, DrawsACapsuleAlongTheSegmentAndCullsWithASquareTwiceItsRadius) {
    OpenWindow(64, 64);
    RenderTexture canvas(40, 20);
    canvas.Clear(Color::WHITE);
    const float radius = CapsuleRadius(1, pen.Picture());
    ASSERT_EQ(radius, 4);
    const auto capsule = CapsuleOf({10, 10}, {30, 10}, radius, Color::WHITE);
    ASSERT_TRUE(capsule);
    EXPECT_EQ(capsule->strip.size(), 33u * 6) << "from -0.2 up to a full turn";
    canvas.DrawStripWith(pen, capsule->strip);
    canvas.DrawQuadsWith(pen, capsule->quad);
    const Bitmap picture = canvas.Read();
    RenderTexture once(40, 20);
    once.Clear(Color::WHITE);
    once.DrawWith(pen, capsule->Triangles());
    const Bitmap onePicture = once.Read();
    EXPECT_TRUE(std::ranges::equal(onePicture.Pixels(), picture.Pixels())) << "the same in a single draw";
    // The radius beyond each end on the middle row; less 2.5 pixels above it, where the discs narrow.
    EXPECT_EQ(Row(picture, 10), "......############################......");
    // Row 7 has its middle at 7.5, which is 2.5 from the axis: the disc reaches √(16 - 6.25) ≈ 3.1
    // sideways there, so columns 7 to 32 are painted.
    EXPECT_EQ(Row(picture, 7), ".......##########################.......");
    EXPECT_EQ(Row(picture, 15), "........................................");
    EXPECT_FALSE(CapsuleOf({3, 3}, {3, 3}, radius, Color::WHITE));
    EXPECT_EQ(CapsuleRadius(2.5f, nullptr), 2.5f) << "a pen with no picture";

    // A pen ending three pixels beyond the left edge still reaches over it.
    EXPECT_TRUE(CapsuleReachesCanvas({-3, 10}, radius, {40, 20}));
    // The square spans 39 to 47 and covers the last column; around -4 it spans -8 to 0 and shares
    // just the edge.
    EXPECT_TRUE(CapsuleReachesCanvas({43, 10}, radius, {40, 20}));
    EXPECT_FALSE(CapsuleReachesCanvas({-4, 10}, radius, {40, 20})) << "only touching";
    EXPECT_FALSE(CapsuleReachesCanvas({20, 30}, radius, {40, 20}));
}

TEST_F(PaintStrokeTest, StampsThePenUprightAndOverlapsOnlyStrictly) {
    OpenWindow(64, 64);
    RenderTexture canvas(16, 16);
    canvas.Clear(Color::WHITE);
    // A pen of a top half only: the stamp must keep it on top.
    Bitmap top(4, 4, {0, 0, 0, 0});
    // Bitmap rows 2 and 3 are the top half; stamped 8 pixels high around 8, they fill canvas rows
    // 4 to 7 and leave 8 to 11 white.
    top.Paste(Bitmap(4, 2, WHITE), 0, 2);
    const Asset<Texture> picture = Texture::Create(top);
    canvas.DrawWith(pen, StampQuad({8, 8}, {8, 8}, Color::WHITE), picture.get());
    const Bitmap pixels = canvas.Read();
    EXPECT_EQ(Row(pixels, 6), "....########....");
    EXPECT_EQ(Row(pixels, 10), "................");

    const Rect whole = CanvasRect({16, 16});
    EXPECT_TRUE(Overlaps(StampRect({-3, 8}, {8, 8}), whole));
    EXPECT_FALSE(Overlaps(StampRect({-4, 8}, {8, 8}), whole)) << "touching the left edge";
    EXPECT_FALSE(Overlaps(StampRect({8, 20}, {8, 8}), whole)) << "touching the bottom edge";
}

TEST_F(PaintStrokeTest, CyclesColoursFromTheSecondAndCopesWithShortLists) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    const Color three[] = {red, green, blue};
    ColorCycle cycle;
    // Hides the fixture's material of the same name for the rest of this test.
    Color pen = red;
    pen = cycle.Advance(pen, three, 0.5f, 1);
    EXPECT_EQ(pen, (Color{0.5f, 0.5f, 0, 1})) << "halfway towards green";
    std::vector<int> indices;
    // Each call adds 0.3 × 2 = 0.6. The first takes 0.5 to 1.1, so the index moves to 2 and the
    // progress starts again at 0; from then on every second call passes 1, at 1.2.
    for (int i = 0; i < 8; ++i) {
        pen = cycle.Advance(pen, three, 0.3f, 2);
        indices.push_back(cycle.index);
    }
    EXPECT_EQ(indices, (std::vector<int>{2, 2, 0, 0, 1, 1, 2, 2})) << "past 1 it moves on, wrapping after the last";

    // The cycle begins at the second colour, which a list of one lacks: it must still yield its
    // sole colour, and an empty list the pen's colour unchanged.
    ColorCycle lone;
    const Color one[] = {blue};
    EXPECT_EQ(lone.Advance(red, one, 1, 1), blue);
    EXPECT_EQ(lone.Advance(blue, one, 5, 1), blue);
    ColorCycle none;
    EXPECT_EQ(none.Advance(red, {}, 1, 1), red);
}
