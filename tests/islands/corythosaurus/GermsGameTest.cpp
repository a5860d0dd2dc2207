/*
 * Plays the germ game through its two halves: tapping the germs away, then rubbing the crest with
 * the towel. The helpers follow that order, since the crest takes no touch until the last germ has
 * gone: AwaitGerms, TapAllAway, AwaitCrest. The tests check the life of a single germ, the pauses
 * and the arrow between the halves, and a rub that leads to exactly one clear.
 */
#include "engine/core/Time.h"
#include "islands/corythosaurus/CorythosaurusTest.h"

namespace {

/// The germ game, from the moment it begins to slide in.
class GermsGameTest : public CorythosaurusTest {
protected:
    // The base constructor has already opened the scene and set manager, which EnterGerms needs.
    GermsGameTest() : game(EnterGerms()) {
        game->onClear.Listen(game, [this] { ++clears; });
    }

    void AwaitGerms() {
        ASSERT_TRUE(WaitUntil([this] { return !game->Germs().empty(); }, 6));
    }
    void TapGerm(Ref<CorythosaurusGame1_germ> germ) { Tap(germ->object->Position()); }
    void TapAllAway() {
        // The front germ is read anew for each tap, because a germ leaves the list at its third.
        // Twelve germs take 36 taps, well under the limit of 100, which only ends a loop that
        // makes no progress.
        for (int taps = 0; taps < 100 && !game->Germs().empty(); ++taps) TapGerm(game->Germs().front());
    }
    void AwaitCrest() {
        ASSERT_TRUE(WaitUntil([this] { return game->_sketchBook->IsTouchEnabled(); }, 10));
    }
    Vec2 Crest() const { return game->_corythoCrestCol->object->Position(); }
    Vec2 WennaAt() const { return game->_wenna->object->LocalPosition(); }

    Ref<CorythosaurusGame1> game;
    int clears = 0;
};

TEST_F(GermsGameTest, AfterTheZoomGermsWanderOnTheDinosaurAndFadeWithEachTapUntilTheyGo) {
    Wait(2.5);
    EXPECT_TRUE(game->Germs().empty()) << "not before the zoom has ended";
    AwaitGerms();
    EXPECT_NEAR(game->_gameObj->LocalScale().x, 1.3f, 1e-4);
    ASSERT_EQ(game->Germs().size(), 12u);
    for (const auto& germ : game->Germs()) {
        const Vec2 at = germ->object->Position();
        EXPECT_TRUE(std::any_of(game->_germAreaCols.begin(), game->_germAreaCols.end(),
                                [&](const auto& area) { return area->BoundsContain(at); }))
            << at.x << ", " << at.y;
    }

    const Ref<CorythosaurusGame1_germ> germ = game->Germs().back();  // drawn on top
    TapGerm(germ);
    EXPECT_EQ(germ->Hp(), 2);
    EXPECT_EQ(CountTraced("sound", "germ#success"), 1);
    TapGerm(germ);
    TapGerm(germ);
    // The handle held here does not keep the germ alive: it tests false as soon as the germ is
    // destroyed.
    EXPECT_FALSE(germ) << "gone at its third tap, at once";
    EXPECT_EQ(game->Removed(), 1);
    EXPECT_EQ(CountTraced("sound", "germs#dustDefeat"), 2) << "at the first and third tap";
    Wait(0.4);
    EXPECT_EQ(WennaAt(), game->_wenna->OriginalPos()) << "Wenna is back after each brush";
    EXPECT_EQ(game->_wenna->object->LocalScale().x, 1);
}

TEST_F(GermsGameTest, TheLastGermBringsTheTowelAndAnIdleChildTheArrow) {
    AwaitGerms();
    TapAllAway();
    const double gone = Time::Now();
    ASSERT_TRUE(WaitForTrace("germs#laugh", 3));
    EXPECT_NEAR(Time::Now() - gone, 2, 0.1);
    AwaitCrest();
    EXPECT_NEAR(Time::Now() - gone, 5, 0.1);
    EXPECT_FALSE(game->_crestObj->IsActive());
    EXPECT_TRUE(game->_corythoCrestCol->object->IsActive());

    // The idle watch begins 3 s after the crest opens and runs for 4 s, so the arrow is still
    // hidden at 6.9 s and has to show by 7.1 s.
    Wait(3 + 4 - 0.1);
    EXPECT_FALSE(game->_guideArrow->object->IsActive());
    Wait(0.2);
    EXPECT_TRUE(game->_guideArrow->object->IsActive()) << "four seconds after the idle watch began";
    finger.Down(ToScreen({300, 660}));  // any painting frame hides it, on the crest or not
    Step(2);
    EXPECT_FALSE(game->_guideArrow->object->IsActive());
    EXPECT_FALSE(game->IsPainting());
    finger.Up();
}

TEST_F(GermsGameTest, ARubThatReachesTheCrestCleansItAndTheGameClearsOnce) {
    AwaitGerms();
    TapAllAway();
    AwaitCrest();
    finger.Down(ToScreen(Crest() + Vec2(-250, 0)));  // beside the crest first
    Step(2);
    EXPECT_FALSE(game->IsPainting());
    // The press began beside the crest, so this shows that painting starts when a finger slides
    // onto it, not only when it lands there.
    finger.MoveTo(ToScreen(Crest()), 0.3);
    EXPECT_TRUE(game->IsPainting());
    EXPECT_TRUE(game->_wenna->IsPaintMove());
    EXPECT_EQ(CountTraced("anim", "wenna 5 loop"), 1);
    finger.Up();
    Step(2);
    EXPECT_FALSE(game->IsPainting());
    EXPECT_EQ(WennaAt(), game->_wenna->OriginalPos());

    // Taken while the germs' parent still exists, so that the last check can see the handle turn
    // false.
    const Ref<SceneObject> germs = game->_germParent;
    finger.Down(ToScreen(Crest()));
    const Vec2 crest = Crest();
    // A sweep passes nine heights from -80 to 80 along one side, 100 to the right in even sweeps
    // and 100 to the left in odd ones. The finger stays down throughout, so it crosses the crest
    // between sweeps, from (100, 80) to (-100, -80). The ending is looked for only between sweeps,
    // and 12 of them are the limit.
    for (int sweep = 0; sweep < 12 && !game->IsEnding(); ++sweep) {
        for (float dy : {-80.f, -60.f, -40.f, -20.f, 0.f, 20.f, 40.f, 60.f, 80.f}) {
            finger.MoveTo(ToScreen(crest + Vec2(sweep % 2 ? -100 : 100, dy)), 0.15);
        }
    }
    finger.Up();
    ASSERT_TRUE(WaitForTrace("germs#ending", 2));
    EXPECT_EQ(CountTraced("anim", "wenna 6 loop"), 1);
    Wait(3.1);
    EXPECT_EQ(clears, 1);

    EXPECT_FALSE(germs) << "taken down by the island as the game clears";
}

}  // namespace
