/*
 * Checks the brush geometry as plain sets of pixels, then two kinds of rubbing surface by moving a
 * simulated finger over coloured covers. The surface fixtures share a base that supplies the
 * rubbing clip, makes covers and counts both the pixels left and the completions. One kind waits
 * for the test to call SceneStart, so its settings can still change after the helper returns. The
 * other is stepped once by its helper and takes touches from then on.
 */
#include "engine/audio/AudioSource.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/TextureTools.h"
#include "kits/rubbing/BandBrush.h"
#include "kits/rubbing/SketchBooks.h"
#include "kits/rubbing/TovanSketch.h"
#include "support/EngineTest.h"

namespace {

using namespace Tovan;

constexpr Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1};

std::set<std::pair<int, int>> Erased(auto draw) {
    std::set<std::pair<int, int>> pixels;
    draw([&](int x, int y) { pixels.insert({x, y}); });
    return pixels;
}

// Projects p onto the line and clamps the share to 0..1, so past either end the distance is to
// that end, which gives the capsule its round caps. The ends must differ, since equal ones divide
// zero by zero.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
    return glm::distance(p, a + t * (b - a));
}

// The gap is a minimum: 30 holds two whole gaps of 13, so the move is cut into two steps of 15. A
// move of 12 holds none and yields just its end.
TEST(BandBrushTest, AMoveOf30WithAGapOf13HasPointsAt0And15And30) {
    EXPECT_THAT(BandBrush::PathPoints({0, 0}, {30, 0}, 13), ElementsAre(Vec2(0, 0), Vec2(15, 0), Vec2(30, 0)));
    EXPECT_THAT(BandBrush::PathPoints({0, 0}, {12, 0}, 13), ElementsAre(Vec2(12, 0)));
}

TEST(BandBrushTest, AStrokeCoversTheCapsuleOfItsRadius) {
    const Vec2 from{40.3f, 50.7f}, to{110.2f, 95.1f};
    const auto erased = Erased([&](const auto& erase) { BandBrush::Stroke(from, to, 13, 20, {200, 200}, erase); });
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const float distance = DistanceToSegment(Vec2(x, y), from, to);
            // The radius is 20. Pixels between 18 and 22 units away stay unchecked, because
            // rounding may put them on either side.
            if (distance < 18) EXPECT_TRUE(erased.contains({x, y})) << x << ", " << y;
            if (distance > 22) EXPECT_FALSE(erased.contains({x, y})) << x << ", " << y;
        }
    }
}

TEST(BandBrushTest, AStraightPieceErasesItsWholeBoxAndADiscOnlyItsRound) {
    const auto band = Erased([](const auto& erase) { BandBrush::Band({10, 10}, {30, 10}, 5, {100, 100}, erase); });
    EXPECT_EQ(band.size(), 21u * 11u);
    EXPECT_TRUE(band.contains({10, 5}) && band.contains({30, 15}));
    const auto disc = Erased([](const auto& erase) { BandBrush::Disc({10.9f, 10.9f}, 2, erase); });
    EXPECT_EQ(disc.size(), 13u) << "centred on whole pixels";
    // The centre is cut down to (10, 10). From there (11, 11) and (12, 10) lie within 2, while
    // (12, 11) is √5 away; rounding the centre to (11, 11) would let it in.
    EXPECT_TRUE(disc.contains({11, 11}) && disc.contains({12, 10}));
    EXPECT_FALSE(disc.contains({12, 11}));
}

/// Covers of one colour centred where they stand, one pixel to the unit.
class RubbingTest : public EngineTest {
protected:
    RubbingTest() {
        LoadScene(R"(
- {name: rub, AudioSource: {clip: common/rubbing#rub}}
- {name: button, position: [1200, 640], RectTransform: {size: [100, 100]}}
)");
        rub = Find<AudioSource>("rub")->clip;
    }

    Ref<SceneObject> Cover(Vec2 at, int width, int height, Color color = RED) {
        const Ref<SpriteView> view = Spawn<SpriteView>("cover");
        view->object->SetPosition(at);
        view->sprite = TextureTools::ToSprite(Texture::Create(width, height, color));
        return view->object;
    }
    static int Visible(const Ref<SceneObject>& cover) {
        const Bitmap& pixels = cover->GetComponent<SpriteView>()->sprite->GetTexture()->Pixels();
        return int(std::ranges::count_if(pixels.Pixels(), [](Color32 pixel) { return pixel.a > 0; }));
    }
    // A playing effect is a child object of the manager, named after its id.
    std::vector<std::string> SoundNames() const {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : SoundManager::instance()->object->Children()) {
            names.push_back(child->Name());
        }
        return names;
    }

    Asset<AudioClip> rub;
    int completions = 0;
};

class SketchBooksTest : public RubbingTest {
protected:
    Ref<SketchBooks> Books(std::vector<Ref<SceneObject>> covers) {
        const Ref<SketchBooks> books = Spawn<SketchBooks>("books");
        books->targetObj = std::move(covers);
        books->isNoTexture = true;
        books->eraseRadius = 10;
        books->paintSoundClip = rub;
        books->homeButtonRect = Find<RectTransform>("button");
        books->OnPaintComplete.Listen(books, [this] { ++completions; });
        return books;
    }
};

TEST_F(SketchBooksTest, TwoCoversUnderOneFingerShareOneCountAndTheFirstTouchCanComplete) {
    const Ref<SceneObject> left = Cover({100, 100}, 10, 10), right = Cover({105, 100}, 10, 10);
    const Ref<SketchBooks> books = Books({left, right});
    // The right cover's far corner, (110, 105), is 11.2 units from the finger: beyond the helper's
    // radius of 10, but within 15.
    books->eraseRadius = 15;
    books->SceneStart();
    finger.Down({100, 100});
    Step();
    EXPECT_EQ(Visible(left) + Visible(right), 0);
    EXPECT_EQ(books->eraseProgress(), 1);
    EXPECT_FALSE(books->IsTouchEnabled()) << "the covers fade";
    Wait(1.6);
    finger.Up();
    EXPECT_EQ(completions, 1);
}

TEST_F(SketchBooksTest, WithoutClearingItCompletesOnceAndKeepsTakingTouches) {
    const Ref<SceneObject> cover = Cover({300, 300}, 100, 40);
    const Ref<SketchBooks> books = Books({cover});
    books->clearWhenSusscess = false;
    // A share of 0.3 is 1200 of the 4000 pixels. The way out clears about half of the 40 rows,
    // which already passes that, so the way back would reveal a second completion.
    books->eraseCompleteProgress = 0.3f;
    books->SceneStart();
    finger.Down({250, 300});
    finger.MoveTo({340, 300}, 0.5);
    finger.MoveTo({260, 300}, 0.5);
    finger.Up();
    EXPECT_TRUE(books->IsTouchEnabled());
    Wait(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(books->IsTouchEnabled());
}

TEST_F(SketchBooksTest, APressOnTheHomeButtonRubsNothingUntilTheNextPress) {
    const Ref<SceneObject> cover = Cover({1000, 600}, 400, 200);
    const Ref<SketchBooks> books = Books({cover});
    books->SceneStart();
    const int before = Visible(cover);
    // The button reaches over the cover's right edge at x 1200, and the drag then crosses the
    // cover itself. What decides is where the press began.
    finger.Down({1200, 640});
    finger.MoveTo({950, 600}, 0.3);
    finger.Up();
    EXPECT_EQ(Visible(cover), before);
    EXPECT_THAT(SoundNames(), IsEmpty());
    finger.Down({950, 600});
    Step();
    EXPECT_LT(Visible(cover), before);
    EXPECT_THAT(SoundNames(), SizeIs(1)) << "the rubbing sound";
    finger.Up();
    Step();
    EXPECT_THAT(SoundNames(), IsEmpty());
}

TEST_F(SketchBooksTest, AMaskPixelThatIsNotWhollyClearErases) {
    // All nine pixels of the 3 × 3 mask fall on the cover, so 100 − 9 = 91 remain. An alpha of
    // 1/255 is the smallest step above clear.
    for (const auto& [alpha, left] : {std::pair(1 / 255.f, 91), std::pair(0.f, 100)}) {
        const Ref<SceneObject> cover = Cover({100, 100}, 10, 10);
        const Ref<SketchBooks> books = Books({cover});
        books->isNoTexture = false;
        books->eraseRadius = 1;
        books->sketchMaskSprite = TextureTools::ToSprite(Texture::Create(3, 3, Color::WHITE.WithAlpha(alpha)));
        books->SceneStart();
        finger.Tap({100.5f, 100.5f});
        EXPECT_EQ(Visible(cover), left) << alpha;
    }
}

TEST_F(SketchBooksTest, TurningTouchOffBeforeAnyRubLeavesTheFirstSoundAlone) {
    // The first effect gets id 0, which is also what a zeroed id would hold. Neither surface has
    // rubbed yet, so neither may stop a sound by that number.
    EXPECT_EQ(SoundManager::instance()->PlayEffect(rub, 0, true), 0);
    const Ref<SketchBooks> books = Books({Cover({100, 100}, 10, 10)});
    books->SceneStart();
    books->SetTouchEnable(false);
    const Ref<TovanSketch> sketch = Spawn<TovanSketch>("sketch");
    sketch->targetObj = Cover({500, 500}, 10, 10)->GetComponent<SpriteView>();
    Step();
    sketch->SetTouchEnable(false);
    sketch->SetClear(0);
    EXPECT_THAT(SoundNames(), ElementsAre("0"));
}

/// Counts only the red pixels of its cover.
class RedSketch : public TovanSketch {
    // The alpha test is needed because an erased pixel turns clear white, whose red is 255 too;
    // without it, erased pixels would still count.
    bool CheckErasePixel(int, int, Color32 pixel) const override { return pixel.r == 255 && pixel.a > 0; }
};

class TovanSketchTest : public RubbingTest {
protected:
    template <class Sketch = TovanSketch>
    Ref<Sketch> MakeSketch(const Ref<SceneObject>& cover) {
        const Ref<Sketch> sketch = Spawn<Sketch>("sketch");
        sketch->targetObj = cover->GetComponent<SpriteView>();
        sketch->eraseRadius = 10;
        sketch->paintClip = rub;
        sketch->OnPaintComplete.Listen(sketch, [this] { ++completions; });
        // The settings above have to be in place before this step, after which the sketch takes
        // touches without a start call.
        Step();
        return sketch;
    }
};

TEST_F(TovanSketchTest, TakesTouchesAtOnceAndAStillFingerErasesOnlyOnce) {
    const Ref<SceneObject> cover = Cover({400, 400}, 200, 200);
    const Ref<TovanSketch> sketch = MakeSketch(cover);
    EXPECT_EQ(cover->Name(), "Mask");
    finger.Down({400, 400});
    Step();
    const float share = sketch->eraseProgress();
    EXPECT_GT(share, 0);
    Step(10);
    EXPECT_EQ(sketch->eraseProgress(), share);
    // The cover spans 300 to 500, so the finger is on pixel (100, 100). Erasing writes clear white
    // rather than the cover's red without its alpha.
    const Color32 erased = cover->GetComponent<SpriteView>()->sprite->GetTexture()->Pixels().At(100, 100);
    EXPECT_EQ(erased, (Color32{255, 255, 255, 0}));
    finger.Up();
}

TEST_F(TovanSketchTest, AKindThatCountsSomeColoursCompletesOnceThatShareOfThemIsGone) {
    // Within the band's radius of the finger's row, clear of its edges.
    const Ref<SceneObject> cover = Cover({400, 400}, 40, 18, BLUE);
    // The red columns stand at x 380 to 390. From 410 the radius of 10 reaches only down to x 400,
    // so the first move rubs blue alone.
    cover->GetComponent<SpriteView>()->sprite->GetTexture()->SetPixels({0, 0, 10, 18}, std::vector(180, RED));
    const Ref<RedSketch> sketch = MakeSketch<RedSketch>(cover);
    finger.Down({410, 400});
    finger.MoveTo({415, 400}, 0.1);
    EXPECT_EQ(sketch->eraseProgress(), 0) << "only blue under the finger";
    finger.MoveTo({370, 400}, 0.2);
    finger.Up();
    EXPECT_GE(sketch->eraseProgress(), 0.9f);
    EXPECT_LT(sketch->eraseProgress(), 1) << "touch ends at the share";
    EXPECT_FALSE(sketch->IsTouchEnabled());
    Wait(1.6);
    EXPECT_EQ(completions, 1);
}

}  // namespace
