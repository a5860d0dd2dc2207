/*
 * Rubs a red cover of 1280 × 720 with a simulated finger and checks which pixels go, which events
 * are raised and when the sound is heard. The fixture adds each event as a word to one string, so
 * a single comparison covers both their order and their number. Settings go onto the book first;
 * then it is initialised and started, and only presses made after that count.
 */
#include "engine/graphics/Graphics.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "kits/rubbing/SketchBook_K.h"
#include "support/EngineTest.h"

using namespace Tovan;

namespace {

constexpr Color RED{1, 0, 0, 1};

class SketchBookTest : public EngineTest {
protected:
    SketchBookTest() {
        LoadScene(R"(
- use: common/sketchbook
  SketchBook_K: {fadeSuccessImgList: [after, before]}
- {name: after, SpriteView: {color: "#ffffff00"}}
- {name: before, SpriteView: {}}
- {use: common/button, position: [1200, 640]}
)");
        book = Find<SketchBook_K>("sketchbook");
        book->sketchTexture = Texture::Create(1280, 720, RED);
        book->_onStartPaint.Listen(book, [this] { events += "start "; });
        book->_onEndPaint.Listen(book, [this] { events += "end "; });
        book->OnPaintComplete.Listen(book, [this] { events += "complete "; });
    }

    void Begin() {
        book->SketchInit();
        book->SketchStart();
    }
    /// A brush of one pixel shows just where the stamps fall.
    void BeginWithADot() {
        book->brushTexture = Texture::Create(1, 1, Color::WHITE);
        book->brushRadius = 0;
        Begin();
    }
    // Goes through the book's field on each call, because the book erases a copy and leaves the
    // texture that it was given whole.
    std::vector<int> ErasedInRow(int y) const {
        std::vector<int> columns;
        for (int x = 0; x < book->sketchTexture->Width(); ++x) {
            if (book->sketchTexture->GetPixel(x, y).a == 0) columns.push_back(x);
        }
        return columns;
    }
    bool IsRubbingHeard() const {
        const Ref<AudioSource> source = book->object->GetComponentInChildren<AudioSource>();
        return source && source->IsPlaying();
    }

    Ref<SketchBook_K> book;
    std::string events;
};

TEST_F(SketchBookTest, StampsFallAtLeastOneGapApartAndSlowMovesAddUp) {
    BeginWithADot();
    int paintingFrames = 0;
    book->_onPainting.Listen(book, [&] { ++paintingFrames; });
    finger.Down({100.5, 50.5});
    finger.MoveTo({105.5, 50.5});
    finger.MoveTo({110.5, 50.5});
    // Ten units are less than the gap of 15, so only the press has stamped. The distance is kept:
    // five more units complete it at 115, and the next 30 give 130 and 145.
    EXPECT_THAT(ErasedInRow(50), ElementsAre(100));
    finger.MoveTo({115.5, 50.5});
    finger.MoveTo({145.5, 50.5});
    Step();
    finger.Up();
    EXPECT_THAT(ErasedInRow(50), ElementsAre(100, 115, 130, 145));
    EXPECT_EQ(paintingFrames, 5);
    EXPECT_EQ(events, "start end ");
}

TEST_F(SketchBookTest, ErasesUnderTheFingerWhereverTheSurfaceStands) {
    book->object->SetPosition({200, -100});
    BeginWithADot();
    Tap({300.5, 50.5});
    // Seen from the surface, the tap is at (300.5 − 200, 50.5 + 100), which is column 100 in row
    // 150.
    EXPECT_THAT(ErasedInRow(150), ElementsAre(100));
}

TEST_F(SketchBookTest, OnlyOpaqueBrushPixelsEraseAndOnlyVisibleCoverPixelsCount) {
    const Asset<Texture> cover = book->sketchTexture = Texture::Create(4, 2, RED);
    cover->SetPixels({0, 1, 4, 1}, std::vector(4, Color::CLEAR));
    book->_sketchLocalPos = {102, 101};
    book->brushRadius = 1;
    book->brushTexture = Texture::Create(3, 3, Color::WHITE.WithAlpha(0.99f));
    Begin();
    Tap({100.5, 100.5});
    EXPECT_EQ(book->eraseProgress(), 0);

    book = Spawn<SketchBook_K>();
    book->sketchTexture = cover;
    book->_sketchLocalPos = {102, 101};
    book->brushRadius = 1;
    book->brushTexture = Texture::Create(3, 3, Color::WHITE);
    Begin();
    // The cover spans x 100 to 104 and only the four pixels of row 0 are visible. The brush around
    // pixel (0, 0) takes two of them, so progress is 2/4, and the second tap finds nothing more to
    // count.
    Tap({100.5, 100.5});
    Tap({100.5, 100.5});
    EXPECT_EQ(book->eraseProgress(), 0.5f);
    EXPECT_EQ(cover->GetPixel(0, 0), RED) << "the picture that it was given stays whole";
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each("paintSoundClip이 null값입니다.")));
}

TEST_F(SketchBookTest, IgnoresPressesBeforeItStartsAndThoseOnTheUi) {
    book->SketchInit();
    finger.Down({100, 100});
    book->SketchStart();
    // This press began before the start, so it stays ignored although the finger is still down and
    // now moves.
    finger.MoveTo({500, 100}, 0.1);
    finger.Up();
    finger.Drag({1200, 640}, {500, 300}, 0.1);
    EXPECT_EQ(book->eraseProgress(), 0);
    EXPECT_EQ(events, "");
}

TEST_F(SketchBookTest, SixSweepsClearTheScreenAndEndInATwinkle) {
    Begin();
    finger.Down({40, 60});
    // The rows are 60, 180 and so on up to 660; even sweeps run right and odd ones left. The loop
    // stops as soon as the book turns its touch off.
    for (int sweep = 0; sweep < 6 && book->IsTouchEnabled(); ++sweep) {
        finger.MoveTo({finger.Position().x, 60 + 120 * sweep});
        finger.MoveTo({sweep % 2 ? 40 : 1240, finger.Position().y});
    }
    EXPECT_GE(book->eraseProgress(), 0.85f);
    EXPECT_EQ(events, "start end ");
    EXPECT_FALSE(IsRubbingHeard());

    finger.Up();
    // The end event came while the finger was still down. The complete event follows only after
    // both images have finished fading.
    Wait(1.4);
    EXPECT_EQ(events, "start end ");
    EXPECT_EQ(Find<SpriteView>("after")->Alpha(), 1);
    EXPECT_EQ(Find<SpriteView>("before")->Alpha(), 0);
    Wait(0.2);
    EXPECT_EQ(events, "start end complete ");
    EXPECT_EQ(book->SketchRenderer()->Alpha(), 0);
    EXPECT_THAT(Traced("sound"), Contains(HasSubstr("eff_twinkle")));
}

TEST_F(SketchBookTest, CompletesOnceEvenIfTheRubGoesOn) {
    book->clearWhenSusscess = book->activeSuccessEffect = false;
    book->eraseCompleteProgress = 0.01f;
    book->fadeSuccessImgList.pop_back();
    Begin();
    finger.Down({100, 100});
    Wait(2);
    EXPECT_EQ(events, "start ") << "a press alone completes nothing";
    finger.MoveTo({1000, 100}, 1);
    Wait(3);
    finger.Up();
    // No end event appears, since the finger is lifted only after the completion.
    EXPECT_EQ(events, "start complete ");
    EXPECT_EQ(book->SketchRenderer()->Alpha(), 1);
    EXPECT_THAT(Traced("sound"), Not(Contains(HasSubstr("eff_twinkle"))));
}

TEST_F(SketchBookTest, TheSoundLastsAsLongAsTheFingerMoves) {
    Begin();
    finger.Down({100, 100});
    EXPECT_FALSE(IsRubbingHeard());
    finger.MoveTo({1000, 100}, 2);
    // The two-second move starts one sound, not a new one for each frame.
    EXPECT_THAT(Traced("sound"), SizeIs(1));
    Wait(1);
    EXPECT_FALSE(IsRubbingHeard());
    finger.MoveTo({900, 100});
    EXPECT_TRUE(IsRubbingHeard());
    finger.Up();
    EXPECT_FALSE(IsRubbingHeard());

    SoundManager::instance()->MuteAllEffect();
    finger.Drag({100, 300}, {500, 300}, 0.1);
    EXPECT_THAT(Traced("sound"), SizeIs(2));
}

TEST_F(SketchBookTest, APauseDropsThePressAndItsSound) {
    Begin();
    finger.Down({100, 100});
    finger.MoveTo({200, 100});
    Util::instance()->PauseAll();
    Step();
    EXPECT_FALSE(IsRubbingHeard());

    const float progress = book->eraseProgress();
    Util::instance()->ResumeAll();
    // The finger never left the screen, yet the pause ended its press: this move erases nothing,
    // and lifting the finger raises no end event.
    finger.MoveTo({600, 100});
    finger.Up();
    EXPECT_EQ(book->eraseProgress(), progress);
    EXPECT_EQ(events, "start ");
}

TEST_F(SketchBookTest, ShowsTheRubAndUploadsOnlyItsBlock) {
    book->brushRadius = 50;
    Begin();
    // Drawing once first keeps the upload of the whole cover out of the count.
    Picture();
    const size_t before = Graphics::Stats().bytesUploaded;
    finger.Drag({300, 300}, {400, 340}, 0);
    const Bitmap picture = Picture();
    EXPECT_EQ(picture.At(350, 320).r, 0);
    EXPECT_EQ(picture.At(350, 400).r, 255);
    // The stroke's 100 × 40 box widened by the brush gives 201 × 141 pixels, against 1280 × 720
    // for the whole cover.
    EXPECT_LE(Graphics::Stats().bytesUploaded - before, (100 + 101) * (40 + 101) * sizeof(Color32));
}

}  // namespace
