#include <array>
#include <cstdlib>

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
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RenderTexture canvas(8, 4);
        canvas.Clear(test.canvas);
        const auto box = Box({0, 0}, {4, 4}, test.pen);
        canvas.Draw({.source = test.source, .destination = test.destination}, box);
        const Bitmap picture = canvas.Read();
        ASSERT_EQ(picture.Width(), 8);
        EXPECT_PRED2(IsNearWithAlpha, picture.At(1, 1), test.wanted) << testing::PrintToString(picture.At(1, 1));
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
    canvas.DrawStrip({}, strip);
    const Vertex quad[] = {{{8, 0}, {}, blue}, {{12, 0}, {}, blue}, {{12, 4}, {}, blue}, {{8, 4}, {}, blue}};
    canvas.DrawQuads({}, quad);
    const Bitmap picture = canvas.Read();
    for (const int x : {0, 3, 8, 11}) {
        for (const int y : {0, 3}) EXPECT_PRED2(IsNearWithAlpha, picture.At(x, y), BLUE) << x << ", " << y;
    }
    EXPECT_EQ(picture.At(6, 2).a, 0) << "between them";
}

TEST_F(RenderTextureTest, HoldsNothingWithoutAWindowAndStartsClearInOne) {
    RenderTexture canvas(0, 3);
    EXPECT_EQ(canvas.Width(), 1);
    canvas.Clear(Color::WHITE);
    canvas.Draw({}, Box({0, 0}, {1, 3}, Color::WHITE));
    EXPECT_TRUE(canvas.Read().IsEmpty());
    EXPECT_EQ(canvas.Target(), nullptr);

    OpenWindow(64, 64);
    EXPECT_PRED2(IsNearWithAlpha, canvas.Read().At(0, 2), (Color32{0, 0, 0, 0}));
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

    const size_t before = Graphics::Stats().bytesUploaded;
    canvas->Draw({}, Box({0, 0}, {100, 50}, {1, 0, 0, 1}));
    ExpectPixels({{150, 125, WHITE}, {150, 175, RED}});
    EXPECT_EQ(Graphics::Stats().bytesUploaded, before);
    EXPECT_PRED2(IsNearWithAlpha, ToColor32(shown->GetPixel(50, 75)), RED) << "read from the card";
}
