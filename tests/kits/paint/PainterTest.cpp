/*
 * Checks what a Painter leaves in its canvas, its materials and on the screen, first driven
 * directly and then through the controllers that turn finger movement and UI controls into
 * strokes. The fixture hands out a painter that is not yet initialised, so a test can set its
 * mode, source and eraser flag before Init. Strokes go in as screen points; results are read back
 * as canvas pixels counted from the top left, or as screen pixels. The fixture shares its pen and
 * canvas materials with the painter, which lets a test read the values the painter writes into
 * them.
 */
#include <algorithm>

#include "engine/graphics/SpriteView.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Image.h"
#include "kits/paint/CanvasPixels.h"
#include "kits/paint/Earse2Controller.h"
#include "kits/paint/PaintCanvas2Controller.h"
#include "kits/paint/PaintCanvas2UGUIController.h"
#include "kits/paint/Painter.h"
#include "kits/paint/PainterCanva2Controller2.h"
#include "kits/paint/PainterProgressChecker.h"
#include "kits/paint/PenSetting.h"
#include "kits/paint/ResizePainterQuad.h"
#include "kits/paint/ScribbleImage2Controller.h"
#include "support/DrawingTest.h"

using namespace Tovan;
using PaintType = Painter::PaintType;

namespace {

constexpr Color RED_PEN{1, 0, 0, 1};

/// A painter of a 200 × 100 canvas in the middle of the screen at scale 100, so that a canvas pixel is a screen
/// pixel: canvas pixel (x, y) lies at screen (540 + x, 410 − y). Its pen is a disc of 10 pixels.
class PainterTest : public DrawingTest {
protected:
    // Canvas pixels (50, 50) and (150, 50), since 590 − 540 = 50 and 410 − 360 = 50. A stroke
    // between them runs along the middle row and, with a radius of 5, covers about rows 45 to 55.
    static constexpr Vec2 LEFT{590, 360}, RIGHT{690, 360};

    PainterTest() { OpenWindow(); }

    // Init is left to the caller, because fields such as m_sourceTex, m_isEraser and canvasMat2
    // are still to be set on the result. With withView the painter also gets a sprite and a
    // component for its quad, and a frame runs before the caller goes on.
    Ref<Painter> MakePainter(PaintType type, bool withView = false) {
        const Ref<Painter> painter = Spawn<Painter>("painter");
        painter->object->SetPosition({640, 360});
        painter->object->SetLocalScale(100);
        painter->paintType = type;
        painter->m_renderTexWidth = 200;
        painter->m_renderTexHeight = 100;
        pen->SetTexture("_MainTex", DiscPen(10));
        painter->penMat = pen;
        painter->canvasMat = canvas;
        if (withView) {
            painter->object->AddComponent<SpriteView>();
            painter->object->AddComponent<ResizePainterQuad>();
            Step();
        }
        return painter;
    }

    /// A canvas pixel, counted from the top left.
    static Color32 At(const Painter& painter, int x, int y) { return CanvasPixel(*painter.renderTexture(), x, y); }

    // Held here so that a test can read back the blend factors and colour after the painter has
    // set them. Two painters made in one test would share both materials.
    Asset<Material> pen = std::make_shared<Material>();
    Asset<Material> canvas = std::make_shared<Material>();
};

}  // namespace

// isInited does not by itself promise a canvas: an overlay without canvasMat2 counts as
// initialised while renderTexture() stays empty, and strokes on it must then do nothing.
TEST_F(PainterTest, StartsOnlyWithItsMaterialsAndAnOverlayOnlyWithItsComposition) {
    const Ref<Painter> bare = Spawn<Painter>("bare");
    bare->Init();
    EXPECT_FALSE(bare->isInited());
    bare->Drawing(LEFT);
    // Init and the refused stroke together log one message, not one each.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Pen And CanvasMat is Null."});

    const Ref<Painter> overlay = MakePainter(PaintType::ScribbleOverlay);
    overlay->Init();
    EXPECT_TRUE(overlay->isInited());
    EXPECT_FALSE(overlay->renderTexture()) << "unusable";
    overlay->Drawing(LEFT);
    overlay->Drawing(RIGHT);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"canvasMat2 is Null."});
}

TEST_F(PainterTest, AStrokeDrawsNothingAtItsFirstPointAndThenEachPieceAsACapsule) {
    const Ref<Painter> painter = MakePainter(PaintType::DrawLine);
    painter->SetPenColor(RED_PEN);
    painter->Init();
    EXPECT_EQ(At(*painter, 50, 50).a, 0) << "a line canvas starts clear";
    painter->Drawing(LEFT);
    EXPECT_EQ(At(*painter, 50, 50).a, 0) << "both points are the same";
    // The capsule runs from x = 50 to x = 150 with a radius of 5, so it reaches from 45 to 155.
    // Pixel 46 is inside the round start, 160 is past the end, and row 44 is 6 rows off the line.
    painter->Drawing(RIGHT);
    EXPECT_THAT(At(*painter, 100, 50), Shows(RED));
    EXPECT_THAT(At(*painter, 46, 50), Shows(RED)) << "round at the start";
    EXPECT_EQ(At(*painter, 100, 44).a, 0) << "beyond the radius";
    EXPECT_EQ(At(*painter, 160, 50).a, 0) << "the next piece starts here";
    EXPECT_EQ(pen->GetColor("_Color"), RED_PEN);

    painter->EndDraw();
    // Canvas pixel (100, 15). A piece joined to the last point (150, 50) would pass about 4 pixels
    // from (100, 20), within the radius, so that pixel would be painted if EndDraw kept the last
    // point.
    painter->Drawing({640, 395});
    EXPECT_EQ(At(*painter, 100, 20).a, 0) << "a new stroke does not join the last";
}

TEST_F(PainterTest, RubsACoverOfTheCanvasColourAwayAndShowsItAllRubbed) {
    const Ref<Painter> painter = MakePainter(PaintType::Scribble);
    // The alpha of 0.5 is not taken over, as the cover has to start opaque. The other channels
    // are: 0.2 × 255 = 51, 0.6 × 255 = 153 and 0.4 × 255 = 102.
    canvas->SetColor("_Color", {0.2f, 0.6f, 0.4f, 0.5f});
    painter->m_isEraser = true;
    painter->Init();
    EXPECT_THAT(At(*painter, 100, 50), Shows((Color32{51, 153, 102, 255})));
    EXPECT_EQ(At(*painter, 100, 50).a, 255) << "an opaque cover";
    EXPECT_EQ(pen->GetFloat("_BlendSrc"), 0);
    EXPECT_EQ(pen->GetFloat("_BlendDst"), 10);

    painter->Drawing(LEFT);
    painter->Drawing(RIGHT);
    EXPECT_EQ(At(*painter, 100, 50).a, 0);
    EXPECT_EQ(At(*painter, 100, 90).a, 255);

    // 42 serves as a marker. The painter is erasing already, so SetIsErase(true) must leave the
    // pen alone; setting the blend again would put 0 in the marker's place.
    pen->SetFloat("_BlendSrc", 42);
    painter->SetIsErase(true);
    EXPECT_EQ(pen->GetFloat("_BlendSrc"), 42) << "no change, no material touched";
    // For an eraser the finished state is an empty canvas, so even row 90, 40 rows off the stroke,
    // loses its cover.
    painter->ShowScribbleComplete();
    EXPECT_EQ(At(*painter, 100, 90).a, 0);

    painter->SetIsErase(false);
    EXPECT_EQ(pen->GetFloat("_BlendSrc"), 5);
    EXPECT_EQ(pen->GetFloat("_BlendDst"), 1) << "strokes add alpha";
}

TEST_F(PainterTest, StampsAPieceShorterThanAStepAtItsStartAndTakesTouchDownsWithinTheirRectangle) {
    const Ref<Painter> painter = MakePainter(PaintType::DrawLine);
    // Without vector graphics a piece is made of pen stamps. Half a pixel is less than one step,
    // yet it has to leave a stamp, or slow strokes would lose their paint. Pixel (57, 50) is 7
    // pixels from the centre, beyond the radius of 5.
    painter->useVectorGraphic = false;
    painter->SetPenColor(RED_PEN);
    painter->Init();
    painter->Drawing(LEFT);
    painter->Drawing(LEFT + Vec2(0.5f, 0));
    EXPECT_THAT(At(*painter, 50, 50), Shows(RED));
    EXPECT_EQ(At(*painter, 57, 50).a, 0) << "one stamp of 10 pixels";

    // Touch-downs on the left half only; the strokes do not widen that.
    painter->m_uv = {{0, 0}, {0.5f, 1}};
    // Canvas pixel (160, 80), so the stroke leaves the left half, and m_uv must still come out as
    // it was set.
    painter->Drawing({700, 330});
    painter->EndDraw();
    EXPECT_EQ(painter->m_uv, (Rect{{0, 0}, {0.5f, 1}}));
    // Canvas pixel (150, 20) has u = 150 / 200 = 0.75, beyond the limit of 0.5, so this touch-down
    // is dropped.
    painter->ClickDraw({690, 390}, {}, nullptr, 2);
    EXPECT_EQ(At(*painter, 150, 20).a, 0) << "on the right half";
    // Here u = 20 / 200 = 0.1 is within the limit. The scale of 2 makes the radius 10, which takes
    // in pixel (11, 20), 9 pixels from the centre; at scale 1 the stamp would end at 15.
    painter->ClickDraw({560, 390}, {}, nullptr, 2);
    EXPECT_THAT(At(*painter, 20, 20), Shows(RED));
    EXPECT_THAT(At(*painter, 11, 20), Shows(RED)) << "a stamp of twice the pen";
}

TEST_F(PainterTest, AColourfulLineSetsOffTowardsTheSecondColour) {
    const Ref<Painter> painter = MakePainter(PaintType::DrawColorfulLine);
    painter->paintColorful = {RED_PEN, {0, 1, 0, 1}, {0, 0, 1, 1}};
    painter->SetPenColor(RED_PEN);
    painter->Init();
    Step();
    // The pen starts on the first colour, red, and this first call already moves it towards green,
    // though it paints nothing. Blue stays 0 because the third colour has no share yet.
    painter->Drawing(LEFT);
    EXPECT_GT(painter->penColor().g, 0);
    EXPECT_EQ(painter->penColor().b, 0);
    EXPECT_EQ(pen->GetColor("_Color"), painter->penColor());

    // An empty list has no colour to aim at, and a list of one has no second colour to go on to.
    // The painter must get through both, and with one colour the pen heads for that one.
    painter->paintColorful = {};
    painter->Drawing(RIGHT);
    painter->paintColorful = {{0, 0, 1, 1}};
    painter->Drawing(LEFT);
    EXPECT_GT(painter->penColor().b, 0) << "one colour is only approached";
}

TEST_F(PainterTest, ScribblingRevealsTheSourceOnItsQuad) {
    const Ref<Painter> painter = MakePainter(PaintType::Scribble, true);
    painter->m_sourceTex = Texture::Create(200, 100, RED_PEN);
    painter->Init();
    painter->Drawing(LEFT);
    painter->Drawing(RIGHT);
    // Screen (640, 360) is on the stroke, (640, 400) is canvas pixel (100, 10), on the quad but
    // not revealed, and (800, 360) lies beyond the quad's right edge at 740.
    ExpectPixels({{640, 360, RED}, {640, 400, BLACK}, {800, 360, BLACK}});

    painter->ShowScribbleComplete();
    ExpectPixels({{640, 400, RED}, {545, 315, RED}});
}

TEST_F(PainterTest, AnOverlayLaysEachFramesStrokesOntoItsCanvas) {
    const Ref<Painter> painter = MakePainter(PaintType::ScribbleOverlay, true);
    painter->m_sourceTex = Texture::Create(200, 100, RED_PEN);
    painter->canvasMat2 = std::make_shared<Material>();
    painter->Init();
    const Ref<ScribbleImage2Controller> controller = Spawn<ScribbleImage2Controller>("controller");
    controller->painterList = {painter};
    finger.Down(LEFT);
    finger.MoveTo(RIGHT, 0.2);
    EXPECT_THAT(At(*painter, 100, 50), Shows(RED));
    EXPECT_EQ(At(*painter, 100, 90).a, 0);
    // Strokes gather in this second texture before they are laid onto the canvas. If it were not
    // emptied, earlier strokes would be laid down again with each frame.
    const Bitmap strokes = painter->renderTexture2()->Read();
    EXPECT_TRUE(std::all_of(strokes.Pixels().begin(), strokes.Pixels().end(), [](Color32 p) { return p.a == 0; }))
        << "the buffer is cleared each frame";
    finger.Up();
    ExpectPixels({{640, 360, RED}, {640, 400, BLACK}});

    // The canvas holds colours already laid down, so a new source changes later strokes only. The
    // blue stroke runs along row 10 from x = 100 to 160, clear of the red one on row 50.
    controller->ChangeScribbleTexture(Texture::Create(200, 100, {0, 0, 1, 1}));
    finger.Down({640, 400});
    finger.MoveTo({700, 400}, 0.2);
    EXPECT_THAT(At(*painter, 130, 10), Shows(BLUE));
    EXPECT_THAT(At(*painter, 100, 50), Shows(RED)) << "what was revealed stays";
}

TEST_F(PainterTest, TheRubbingControllerCountsProgressOnTheCoverAndResets) {
    const Ref<Painter> painter = MakePainter(PaintType::Scribble, true);
    painter->m_isEraser = true;
    painter->m_sourceTex = Texture::Create(200, 100, RED_PEN);
    painter->Init();
    const Ref<PainterProgressChecker> checker = painter->object->AddComponent<PainterProgressChecker>();
    const Ref<Earse2Controller> controller = painter->object->AddComponent<Earse2Controller>();
    controller->painter = painter;
    controller->checker = checker;
    controller->proBar = RectTransform::Of(Spawn<SpriteView>("bar")->object);
    controller->proBar->SetSize({0, 20});
    controller->proTex = Spawn<Text>("text");
    Step();
    // The lower half of the canvas counts.
    Bitmap region(200, 100, {0, 0, 0, 0});
    region.Paste(Bitmap(200, 50, WHITE), 0, 0);
    checker->SetDataByTexture(*Texture::Create(region), painter->PenTexture(), 1, 0);
    EXPECT_EQ(checker->checkData.gridSize, Vec2(2, 2));
    EXPECT_EQ(checker->Progress(), 0);

    // Canvas row 410 − 335 = 75, the middle of the counted rows 50 to 99. The pen is 10 rows wide,
    // about a fifth of those 50, and the bounds leave room for how points at its edge are counted.
    finger.Down({540, 335});
    finger.MoveTo({740, 335}, 0.3);
    finger.Up();
    const float progress = checker->Progress();
    EXPECT_GT(progress, 0.1f);
    EXPECT_LT(progress, 0.5f);
    // A full bar is 300 wide, so a progress of 0.2 would give a width of 60 and the text
    // "Progress:20%". Only the width follows the progress.
    EXPECT_FLOAT_EQ(controller->proBar->Size().x, progress * 300);
    EXPECT_EQ(controller->proBar->Size().y, 20);
    EXPECT_EQ(controller->proTex->text, fmt::format("Progress:{:.0f}%", progress * 100));
    EXPECT_EQ(At(*painter, 100, 75).a, 0) << "rubbed";

    // Shown complete while erasing, a canvas ends up at alpha 0, as the cover test has it. Red
    // here means that the reset fills the canvas as for a painter that does not erase, and yet
    // leaves erasing switched on for the next stroke.
    controller->ResetAll();
    EXPECT_EQ(checker->Progress(), 0);
    EXPECT_EQ(controller->proTex->text, "Progress:0%");
    EXPECT_EQ(controller->proBar->Size().x, 0);
    EXPECT_TRUE(painter->isErase());
    EXPECT_THAT(At(*painter, 100, 75), Shows(RED)) << "the finished state of a painter that was not erasing";
}

TEST_F(PainterTest, TheColouringControllerTakesThePenAndColourOfItsBarsAndPaintsWhereTheFingerGoes) {
    LoadScene(R"(
- name: pens
  children:
    - {name: round, RectTransform: {size: [96, 96]}, Image: {sprite: kits/paint/paint#pen-round}, Toggle: {isOn: true}}
    - {name: star, RectTransform: {size: [96, 96]}, Image: {sprite: kits/paint/paint#pen-star}, Toggle: {}, PenSetting: {isRawImg: true}}
- name: colours
  children:
    - {name: red, RectTransform: {size: [96, 96]}, Image: {color: "#ff0000"}, Toggle: {}}
    - {name: blue, RectTransform: {size: [96, 96]}, Image: {color: "#0000ff"}, Toggle: {isOn: true}}
- {name: alpha, Slider: {value: 0.5}}
- {name: colourful, RectTransform: {size: [10, 10]}, Image: {}, Toggle: {}}
)");
    const Ref<Painter> painter = MakePainter(PaintType::DrawLine);
    painter->Init();
    const Ref<PaintCanvas2Controller> controller = Spawn<PaintCanvas2Controller>("controller");
    controller->painter = painter;
    controller->leftBar = Find("pens");
    controller->rightBar = Find("colours");
    controller->penAlphaBar = Find<Slider>("alpha");
    controller->isColorfulBar = Find<Toggle>("colourful");
    // The bars are read in the physics steps.
    Wait(0.05);
    EXPECT_EQ(painter->PenTexture(), Find<Image>("round")->sprite->GetTexture().get());
    EXPECT_EQ(painter->penColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(pen->GetFloat("_Alpha"), 0.5f);

    finger.Down(LEFT);
    // Painter::Drawing paints nothing at a first point, so this mark comes from the controller's
    // own stamp. Its alpha is 0.5 × 255 = 127.5, stored as 128.
    EXPECT_EQ(At(*painter, 50, 50).a, 128) << "a touch stamps the pen, at half its opacity";
    finger.MoveTo(RIGHT, 0.1);
    finger.Up();
    // The pieces of a capsule overlap, and so do capsules: a line of a half-transparent pen is not even.
    EXPECT_GT(At(*painter, 100, 50).a, 128);
    EXPECT_THAT(At(*painter, 100, 50), Shows(BLUE));
    EXPECT_EQ(At(*painter, 100, 10).a, 0) << "a pen of 64 pixels";

    // The toggles have no group in this scene, so the old pen is switched off by hand; otherwise
    // two would be on at once.
    Find<Toggle>("round")->SetIsOn(false);
    Find<Toggle>("star")->SetIsOn(true);
    Find<Toggle>("colourful")->SetIsOn(true);
    Wait(0.05);
    EXPECT_EQ(painter->PenTexture(), Find<Image>("star")->sprite->GetTexture().get());
    EXPECT_EQ(painter->paintType, PaintType::DrawColorfulLine);
    EXPECT_EQ(painter->penColor(), (Color{0, 0, 1, 1})) << "a colourful line keeps its own colour";
    // Once the mode is off, the star's isRawImg setting shows: the pen turns white although the
    // blue toggle is still on.
    Find<Toggle>("colourful")->SetIsOn(false);
    Wait(0.05);
    EXPECT_EQ(painter->penColor(), Color::WHITE) << "a pen picture of its own colours paints white";
    EXPECT_EQ(painter->paintType, PaintType::DrawLine);
}

TEST_F(PainterTest, AUiPainterPaintsInItsRectangleAndItsKeepingControllerLaysEachStrokeOnItsPicture) {
    LoadScene(R"(
- name: ui
  position: [640, 360]
  RectTransform: {size: [200, 100]}
  RawImage: {}
  Painter:
    paintType: DrawLine
    m_isUGUI: true
    m_renderTexWidth: 200
    m_renderTexHeight: 100
    penMat: kits/paint/pen
    canvasMat: kits/paint/canvas
- {name: kept, position: [640, 200], RectTransform: {size: [200, 100]}, RawImage: {}}
)");
    const Ref<Painter> painter = Find<Painter>("ui");
    const Ref<RawImage> kept = Find<RawImage>("kept");
    kept->texture = Texture::Create(200, 100, Color::WHITE);
    const Ref<PainterCanva2Controller2> controller = Spawn<PainterCanva2Controller2>("controller");
    controller->painter = painter;
    controller->rawImage = kept;
    controller->drawOtherRtMat = std::make_shared<Material>();
    controller->penColor = {1, 0, 0, 0.2f};
    // The test does not call Init itself; one frame has to leave the painter ready.
    Step();
    ASSERT_TRUE(painter->isInited());
    EXPECT_EQ(Find<RawImage>("ui")->texture, painter->canvasMat->GetTexture("_MainTex")) << "shows its canvas";
    EXPECT_EQ(painter->canvasMat->GetTexture("_MaskTex"), controller->drawOtherRtMat->GetTexture("_MaskTex"));

    finger.Down(LEFT);
    finger.MoveTo(RIGHT, 0.1);
    EXPECT_THAT(At(*painter, 100, 50), Shows(RED)) << "the pen's alpha is kept at 1";
    EXPECT_EQ(At(*painter, 100, 5).a, 0);
    // The stroke has to be laid onto the kept picture before the canvas is cleared, as an empty
    // canvas would have nothing to hand over.
    finger.Up();
    EXPECT_EQ(At(*painter, 100, 50).a, 0) << "cleared once the stroke is laid";
    // A bitmap's rows count from the bottom, so row 50 is row 49 from the top, on the stroke, and
    // row 95 is row 4 from the top, well away from it.
    const Bitmap picture = controller->Kept()->Read();
    EXPECT_THAT(picture.At(100, 50), Shows(RED));
    EXPECT_THAT(picture.At(100, 95), Shows(WHITE)) << "the picture it started from";
}

// The pivot in the corner tells the rectangle apart from the object's position. If that position
// were taken for the centre, the canvas would span screen rows 310 to 410, and the touch at 430
// would miss it.
TEST_F(PainterTest, TheUiColouringControllerPaintsAtTheFingersPointOfTheRectangle) {
    LoadScene(R"(
- name: ui
  position: [640, 360]
  RectTransform: {size: [200, 100], pivot: [0, 0]}
  RawImage: {}
  Painter: {paintType: DrawLine, m_isUGUI: true, m_renderTexWidth: 200, m_renderTexHeight: 100, m_penColor: "#ff0000", penMat: kits/paint/pen, canvasMat: kits/paint/canvas, isAutoInit: true}
  PaintCanvas2UGUIController: {painter: .}
)");
    const Ref<Painter> painter = Find<Painter>("ui");
    Step();
    // The rectangle's bottom left is at the object's position: canvas pixel (x, y) is at (640 + x, 460 − y).
    finger.Down({690, 430});
    EXPECT_THAT(At(*painter, 50, 30), Shows(RED)) << "the touch-down stamp";
    finger.MoveTo({790, 430}, 0.1);
    finger.Up();
    EXPECT_THAT(At(*painter, 120, 30), Shows(RED));
    EXPECT_EQ(At(*painter, 120, 80).a, 0);
}
