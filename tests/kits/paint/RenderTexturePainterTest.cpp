/*
 * Checks the RenderTexturePainter, which makes its own canvas, materials and quad, along with the
 * progress checker and the controllers built on it. A test configures a painter, calls Init, sends
 * strokes as screen points or finger movement, and then reads canvas pixels, material values or
 * the screen. The first tests cover modes, sizes, strokes, colour cycling and the release of
 * resources. The later ones put a checker or controller beside the painter and follow a stroke
 * through to the progress, the bar and text, or a second canvas.
 */
#include <fmt/core.h>

#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/SpriteView.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Image.h"
#include "kits/paint/CanvasPixels.h"
#include "kits/paint/EarseController.h"
#include "kits/paint/GameViewController.h"
#include "kits/paint/PaintCompleteChecker.h"
#include "kits/paint/RenderTexturePainter.h"
#include "kits/paint/ScribbleImageController.h"
#include "support/DrawingTest.h"

using namespace Tovan;
using PaintType = RenderTexturePainter::PaintType;

namespace {

// Half green tells whether the pen's colour is applied once or twice: once gives 0.5 × 255, about
// 128, and twice gives 0.25 × 255, about 64.
constexpr Color RED_PEN{1, 0, 0, 1}, ORANGE_PEN{1, 0.5f, 0, 1};

/// First painters of a 200 × 100 canvas in the middle of the screen at scale 100, so that a canvas pixel is a screen
/// pixel: canvas pixel (x, y) lies at screen (540 + x, 410 − y). Their pen is a disc of 10 pixels.
class RenderTexturePainterTest : public DrawingTest {
protected:
    static constexpr Vec2 LEFT{590, 360}, RIGHT{690, 360};

    RenderTexturePainterTest() { OpenWindow(); }

    // Init is left to the caller, who still sets the source and the eraser flag. useSourceTexSize
    // is off, or a source could replace the 200 × 100 canvas with its own size. Painters made in
    // one test stand at the same place, so a screen point means the same canvas pixel in both.
    Ref<RenderTexturePainter> MakePainter(PaintType type, std::string name = "painter") {
        const Ref<RenderTexturePainter> painter = Spawn<RenderTexturePainter>(std::move(name));
        painter->object->SetPosition({640, 360});
        painter->object->SetLocalScale(100);
        painter->paintType = type;
        painter->useSourceTexSize = false;
        painter->m_canvasWidth = 200;
        painter->m_canvasHeight = 100;
        painter->penTex = DiscPen(10);
        return painter;
    }

    /// A canvas pixel, counted from the top left.
    static Color32 At(const RenderTexturePainter& painter, int x, int y) {
        return CanvasPixel(*painter.renderTexture(), x, y);
    }

    // Source and destination factor as one pair, so that a case can state and compare them
    // together.
    static Vec2 Blend(const Material& material) {
        return {material.GetFloat("_BlendSrc"), material.GetFloat("_BlendDst")};
    }
};

}  // namespace

TEST_F(RenderTexturePainterTest, MakesItsCanvasMaterialsAndQuadForEachMode) {
    // The alpha is 0, yet the cover to rub away must start at 255: its opacity does not come from
    // this colour.
    const Color canvasColor{0.2f, 0.6f, 0.4f, 0};
    // The first fields say how the painter is set up, the rest what its materials and canvas must
    // hold after Init.
    struct Case {
        const char* what;
        PaintType type;
        bool isEraser;
        DrawProgram canvasProgram;
        Vec2 canvasBlend, penBlend;
        /// Of the canvas, at its start and once shown complete.
        uint8_t startAlpha, completeAlpha;
    };
    const Case cases[] = {
        {"reveals", PaintType::Scribble, false, DrawProgram::Reveal, {5, 10}, {5, 1}, 0, 255},
        {"a cover to rub away", PaintType::None, true, DrawProgram::Usual, {5, 10}, {0, 10}, 255, 0},
        {"lines ignore the finished state", PaintType::DrawLine, false, DrawProgram::Usual, {1, 10}, {5, 10}, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<RenderTexturePainter> painter = MakePainter(test.type);
        painter->m_canvasColor = canvasColor;
        painter->m_isEraser = test.isEraser;
        painter->m_sourceTex = Texture::Create(200, 100, RED_PEN);
        painter->Init();
        ASSERT_TRUE(painter->isInited());
        EXPECT_EQ(painter->canvasMat()->program, test.canvasProgram);
        EXPECT_EQ(Blend(*painter->canvasMat()), test.canvasBlend);
        EXPECT_EQ(Blend(*painter->penMat()), test.penBlend);
        EXPECT_EQ(painter->canvasMat()->GetFloat("_CullMode"), 2);
        // The quad has to draw with the very material that canvasMat() returns. With a copy, later
        // changes to that material would not reach the screen.
        EXPECT_EQ(painter->object->GetComponent<MeshRenderer>()->material, painter->canvasMat());
        EXPECT_EQ(At(*painter, 100, 50).a, test.startAlpha);
        // Scribbling goes from 0 to 255, as the whole source is revealed, and a cover goes from
        // 255 to 0. A line canvas has no finished state, so it stays at 0.
        painter->ShowScribbleComplete();
        EXPECT_EQ(At(*painter, 100, 50).a, test.completeAlpha);
        // The next case's painter stands in the same place, so this one is removed first.
        painter->object->Destroy();
    }
}

TEST_F(RenderTexturePainterTest, ItsOwnQuadShowsTheSourceWhereItScribbles) {
    const Ref<RenderTexturePainter> painter = MakePainter(PaintType::Scribble);
    painter->m_sourceTex = Texture::Create(200, 100, RED_PEN);
    painter->Init();
    painter->Drawing(LEFT);
    painter->Drawing(RIGHT);
    // The quad spans 540 to 740 across and 310 to 410 down the screen's y axis. The three points
    // are on the stroke, on the quad but 40 rows off the stroke, and outside the quad.
    ExpectPixels({{640, 360, RED}, {640, 400, BLACK}, {800, 360, BLACK}});
    painter->ShowScribbleComplete();
    ExpectPixels({{640, 400, RED}, {545, 315, RED}});
}

TEST_F(RenderTexturePainterTest, TakesTheSizeOfItsSourceAndKeepsSidesOfAtLeastTwo) {
    const Ref<RenderTexturePainter> painter = MakePainter(PaintType::Scribble);
    painter->useSourceTexSize = true;
    painter->m_sourceTex = Texture::Create(1024, 768);
    // The source's 1024 × 768 replaces the 200 × 100 set by the fixture. The quad measures a
    // hundredth of that, 10.24 × 7.68, so at the object's scale of 100 a canvas pixel still fills
    // one screen pixel.
    painter->Init();
    EXPECT_EQ(painter->renderTexture()->Width(), 1024);
    EXPECT_EQ(painter->renderTexture()->Height(), 768);
    const Mesh& quad = *painter->object->GetComponent<MeshFilter>()->mesh;
    EXPECT_EQ(quad.boundsMax - quad.boundsMin, Vec3(10.24f, 7.68f, 0));

    // A side below 2 is refused and the old width stays; it is not raised to 2.
    painter->SetCanvasWidth(1);
    EXPECT_EQ(painter->canvasWidth(), 1024);
    // A new width brings a new texture, which also has to be set on the canvas material, or the
    // quad would go on showing the one 1024 pixels wide.
    painter->SetCanvasWidth(300);
    EXPECT_EQ(painter->renderTexture()->Width(), 300);
    EXPECT_EQ(painter->canvasMat()->GetTexture("_RenderTex")->Width(), 300) << "the canvas material shows the new one";
}

TEST_F(RenderTexturePainterTest, PaintsThePensOwnColourFromTheSecondPointOfAStroke) {
    const Ref<RenderTexturePainter> painter = MakePainter(PaintType::DrawLine);
    painter->SetPenColor(ORANGE_PEN);
    painter->Init();
    painter->Drawing(LEFT);
    EXPECT_EQ(At(*painter, 50, 50).a, 0) << "both points are the same";
    painter->Drawing(RIGHT);
    EXPECT_THAT(At(*painter, 100, 50), Shows((Color32{255, 128, 0, 255}))) << "orange, not its square";
    EXPECT_EQ(At(*painter, 100, 44).a, 0) << "beyond the radius";

    // Without this the next piece would start at the old stroke's end, (150, 50). The new one goes
    // from (60, 20) to (61, 20), shorter than a step, and must still leave a stamp.
    painter->EndDraw();
    painter->useVectorGraphic = false;
    painter->Drawing({600, 390});
    painter->Drawing({601, 390});
    EXPECT_THAT(At(*painter, 60, 20), Shows((Color32{255, 128, 0, 255}))) << "a piece shorter than a step is stamped";
}

TEST_F(RenderTexturePainterTest, APieceEndingJustBeyondTheEdgeStillPaintsWhatItCoversOfTheCanvas) {
    const Ref<RenderTexturePainter> painter = MakePainter(PaintType::DrawLine);
    painter->SetPenColor(RED_PEN);
    painter->brushScale = 2;  // a radius of 10 pixels
    painter->Init();
    // The piece ends 6 pixels left of the canvas, so its capsule reaches 4 pixels into it.
    painter->Drawing({534, 330});
    // The points are canvas pixels (−6, 80) and (−6, 40), both outside. With a radius of 10 the
    // capsule reaches x = 4, so pixel 1 is painted and pixel 8 is not. Dropping a piece because
    // its points miss the canvas would leave gaps along the edge.
    painter->Drawing({534, 370});
    EXPECT_THAT(At(*painter, 1, 60), Shows(RED));
    EXPECT_EQ(At(*painter, 8, 60).a, 0);
}

TEST_F(RenderTexturePainterTest, ACycleOfOneColourOrNoneIsSafe) {
    const Ref<RenderTexturePainter> painter = MakePainter(PaintType::DrawColorfulLine);
    painter->SetPenColor(RED_PEN);
    painter->Init();
    painter->Drawing(LEFT);
    Step();
    painter->Drawing(RIGHT);
    EXPECT_EQ(painter->penColor(), RED_PEN) << "no colours leave the pen as it is";
    painter->paintColorful = {{0, 0, 1, 1}};
    // The colour moves a little with the frames, so it takes many of them to bring red from 1 to
    // below 0.05. The two ends alternate to keep the stroke moving.
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        painter->Drawing(frame % 2 ? LEFT : RIGHT);
    }
    EXPECT_LT(painter->penColor().r, 0.05f) << "one colour is approached and kept";
    EXPECT_GT(painter->penColor().b, 0.95f);
}

TEST_F(RenderTexturePainterTest, DisposingReleasesWhatItMadeAndItCanStartAgain) {
    const Ref<RenderTexturePainter> painter = MakePainter(PaintType::DrawLine);
    painter->Init();
    // A weak pointer, because a shared one would itself keep the canvas alive and expired() could
    // not become true.
    const std::weak_ptr<RenderTexture> canvas = painter->renderTexture();
    painter->Dispose();
    Step();
    EXPECT_FALSE(painter->isInited());
    EXPECT_TRUE(canvas.expired());
    EXPECT_FALSE(painter->penMat() || painter->canvasMat());
    EXPECT_FALSE(painter->object->GetComponent<MeshRenderer>());
    EXPECT_FALSE(painter->object->GetComponent<MeshFilter>());

    // A second Init has to make everything anew, including the renderer that Dispose removed, so
    // Dispose must leave no trace that blocks it.
    painter->Init();
    Step();
    ASSERT_TRUE(painter->isInited());
    EXPECT_TRUE(painter->object->GetComponent<MeshRenderer>());
    const std::weak_ptr<RenderTexture> again = painter->renderTexture();
    // Destroyed without a call to Dispose, the painter has to let go of its canvas on its own.
    painter->object->Destroy();
    Step();
    EXPECT_TRUE(again.expired()) << "destroyed, it disposes itself";
}

TEST_F(RenderTexturePainterTest, TheCheckerCountsWithThePaintersPenAndSamplesATinyPenEveryPixel) {
    const Ref<RenderTexturePainter> painter = MakePainter(PaintType::None);
    painter->penTex = DiscPen(32);
    painter->Init();
    const Ref<PaintCompleteChecker> checker = painter->object->AddComponent<PaintCompleteChecker>();
    Step();
    // With no points the share would be 0 / 0, so an empty checker has to answer 1 as a case of
    // its own.
    EXPECT_EQ(checker->Progress(), 1) << "no points: nothing left to paint, and no NaN";
    const Asset<Texture> region = Texture::Create(200, 100, Color::WHITE);
    checker->SetDataByTexture(*region, 0);
    EXPECT_EQ(checker->checkData.gridSize, Vec2(8, 8));
    // Points lie 8 pixels apart, a quarter of the 32 pixel pen. That makes 200 / 8 = 25 columns
    // and 100 / 8 = 12.5, rounded up to 13 rows, 325 points in all.
    EXPECT_EQ(checker->Points().Total(), 25 * 13);
    EXPECT_EQ(checker->Progress(), 0);
    // The checker takes screen points as the painter does. These two are canvas pixels (0, 50) and
    // (200, 50), so the stroke crosses every column and the progress is simply the share of rows
    // reached, about 0.15 to 0.23.
    checker->Drawing({540, 360});
    checker->Drawing({740, 360});
    // The rows within three quarters of half the pen (12 pixels) of the stroke: two or three of thirteen.
    EXPECT_GT(checker->Progress(), 2 / 13.f - 0.01f);
    EXPECT_LT(checker->Progress(), 3 / 13.f + 0.01f);

    // A quarter of 2 pixels is less than one, and a step of 0 would not move from point to point,
    // so the step is held at 1. Setting the data again replaces the 325 points with 20000.
    painter->penTex = DiscPen(2);
    checker->SetDataByTexture(*region, 0);
    EXPECT_EQ(checker->checkData.gridSize, Vec2(1, 1)) << "not 0";
    EXPECT_EQ(checker->Points().Total(), 200 * 100);
}

TEST_F(RenderTexturePainterTest, TheRubbingControllerShowsProgressAndItsResetBringsTheCoverBack) {
    const Ref<RenderTexturePainter> painter = MakePainter(PaintType::None);
    painter->m_isEraser = true;
    painter->isShowSource = true;
    painter->m_sourceTex = Texture::Create(200, 100, RED_PEN);
    painter->Init();
    const Ref<PaintCompleteChecker> checker = painter->object->AddComponent<PaintCompleteChecker>();
    // Only the bar and the text are handed over; the painter and the checker sit on the
    // controller's own object.
    const Ref<EarseController> controller = painter->object->AddComponent<EarseController>();
    controller->proBar = RectTransform::Of(Spawn<SpriteView>("bar")->object);
    controller->proBar->SetSize({0, 20});
    controller->proTex = Spawn<Text>("text");
    Step();
    EXPECT_THAT(At(*painter, 100, 25), Shows(RED)) << "the cover is the source";
    checker->SetDataByTexture(*painter->m_sourceTex, 0);

    // Canvas row 410 − 385 = 25, across the full width. At three quarters of the 5 pixel radius
    // the stroke reaches 3.75 rows to either side, about 7.5 of 100, so the progress is expected
    // near 0.075.
    finger.Down({540, 385});
    finger.MoveTo({740, 385}, 0.3);
    finger.Up();
    const float progress = checker->Progress();
    EXPECT_GT(progress, 0.05f);
    EXPECT_LT(progress, 0.5f);
    EXPECT_FLOAT_EQ(controller->proBar->Size().x, progress * EarseController::BAR_WIDTH);
    EXPECT_EQ(controller->proBar->Size().y, 20);
    EXPECT_EQ(controller->proTex->text, fmt::format("Progress:{:.0f}%", progress * 100));
    EXPECT_EQ(At(*painter, 100, 25).a, 0) << "rubbed";

    // The reset has to bring back the counted points, the display and the cover together, with
    // erasing still on, so that rubbing can start over at 0%.
    controller->OnClickReset();
    EXPECT_EQ(checker->Progress(), 0);
    EXPECT_EQ(controller->proTex->text, "Progress:0%");
    EXPECT_EQ(controller->proBar->Size().x, 0);
    EXPECT_TRUE(painter->isErase());
    EXPECT_THAT(At(*painter, 100, 25), Shows(RED)) << "covered again";
}

// The finger's stroke is revealed in the piece, and the result is then laid into the painter's
// canvas, which keeps it. Both have the same size and place, so a pixel keeps its position on the
// way.
TEST_F(RenderTexturePainterTest, ScribblingLaysEachRevealedPieceIntoTheKeptCanvas) {
    const Ref<RenderTexturePainter> painter = MakePainter(PaintType::None);
    const Ref<RenderTexturePainter> piece = MakePainter(PaintType::Scribble, "piece");
    const Asset<Texture> picture = Texture::Create(200, 100, {0, 1, 0, 1});
    painter->m_sourceTex = picture;
    piece->m_sourceTex = picture;
    const Ref<ScribbleImageController> controller = painter->object->AddComponent<ScribbleImageController>();
    controller->tempPainter = piece;
    // A frame runs between adding the controller and Init; by the check below, the painter's
    // brushScale must hold the controller's share.
    Step();
    painter->Init();
    piece->Init();
    EXPECT_EQ(painter->brushScale, ScribbleImageController::BRUSH_SHARE);

    finger.Down(LEFT);
    finger.MoveTo(RIGHT, 0.2);
    finger.Up();
    EXPECT_THAT(At(*painter, 100, 50), Shows(GREEN));
    EXPECT_EQ(At(*painter, 100, 50).a, 255);
    EXPECT_EQ(At(*painter, 100, 20).a, 0) << "off the stroke";
    // Read after the stroke: the green has moved to the kept canvas and none of it is left here to
    // be laid down again.
    EXPECT_EQ(At(*piece, 100, 50).a, 0) << "the piece is wiped after each frame";
}

TEST_F(RenderTexturePainterTest, TheDrawingBoardTakesItsPenColourAndModeFromItsToggles) {
    LoadScene(R"(
- name: pens
  children:
    - {name: small, RectTransform: {size: [96, 96]}, Image: {sprite: kits/nightsky/nightsky#pen-small}, Toggle: {}}
    - {name: big, RectTransform: {size: [96, 96]}, Image: {sprite: kits/nightsky/nightsky#pen-big}, Toggle: {isOn: true}}
- name: colours
  children:
    - {name: red, RectTransform: {size: [96, 96]}, Image: {color: "#ff0000"}, Toggle: {isOn: true}}
- {name: rainbow, RectTransform: {size: [10, 10]}, Image: {}, Toggle: {}}
- {name: sponge, RectTransform: {size: [10, 10]}, Image: {}, Toggle: {}}
)");
    const Ref<RenderTexturePainter> painter = MakePainter(PaintType::DrawLine);
    painter->Init();
    const Ref<GameViewController> board = Spawn<GameViewController>("board");
    // The board gets the bars as plain objects and has to find the toggle that is on in each, then
    // take the pen from its image's sprite and the colour from its image's colour.
    board->painter = painter;
    board->leftBar = Find("pens");
    board->rightBar = Find("colours");
    board->isColorfulBar = Find<Toggle>("rainbow");
    board->isEarseBar = Find<Toggle>("sponge");
    Wait(0.05);  // the controls are read in the physics steps
    EXPECT_EQ(painter->penTex, Find<Image>("big")->sprite->GetTexture());
    EXPECT_EQ(painter->penColor(), RED_PEN);

    finger.Down(LEFT);
    finger.MoveTo(RIGHT, 0.1);
    finger.Up();
    EXPECT_THAT(At(*painter, 100, 50), Shows(RED));
    // Row 30 is 20 rows above the stroke, within the big pen's radius of 30.
    EXPECT_THAT(At(*painter, 100, 30), Shows(RED)) << "the big pen, 60 pixels across";

    // Erasing and the colourful mode are separate settings, so both can be on. The stroke then
    // goes over the same line as before and must rub it out, not paint it in changing colours.
    Find<Toggle>("sponge")->SetIsOn(true);
    Find<Toggle>("rainbow")->SetIsOn(true);
    Wait(0.05);
    EXPECT_TRUE(painter->isErase());
    EXPECT_EQ(painter->paintType, PaintType::DrawColorfulLine);
    finger.Down(LEFT);
    finger.MoveTo(RIGHT, 0.1);
    finger.Up();
    EXPECT_EQ(At(*painter, 100, 50).a, 0) << "rubbed out";
    board->ClearCanvas();
    EXPECT_EQ(At(*painter, 100, 30).a, 0);
}
