/*
 * Plays the catching stage as it runs, with nothing paused: fruit and bombs fall from the tree and
 * the gallimimus is sent under them by taps on the sand. CatchNext is the heart of it. It picks
 * the lowest item that Falling finds, runs beneath it and reports its type and whether a catch
 * followed. What falls is not chosen by the tests, so they loop until they have seen enough, with
 * limits on Since to end a run that goes on too long.
 */
#include <map>

#include "engine/tween/Tweens.h"
#include "foundation/timing/TimerMbr.h"
#include "islands/gallimimus/GallimimusTest.h"
#include "islands/gallimimus/catching/GallimimusGame1_gallimi.h"
#include "islands/gallimimus/catching/GallimimusGame1_item.h"

namespace {

using namespace Tovan::Dino::Gallimimus;
using Type = GallimimusGame1_itemType;

class CatchingTest : public GallimimusTest {
protected:
    CatchingTest() : game(EnterCatching()) {
        gallimi = game->_gallimi;
        game->onClear.Listen(game, [this] { ++clears; });
    }

    float GallimiX() const { return gallimi->headPivot->Position().x; }
    /// A tap on the sand at that x.
    void TapGround(float x) { Tap(ToScreen({x, 150})); }

    /// The lowest item still falling above the beak, or none.
    Ref<GallimimusGame1_item> Falling() const {
        Ref<GallimimusGame1_item> lowest;
        for (const Ref<SceneObject>& holder : game->Items()) {
            const Ref<GallimimusGame1_item> item = holder->GetComponent<GallimimusGame1_item>();
            // Passes over items that are back in the pool, already finished or below 360, where
            // there is no time left to catch them.
            if (!item->IsUse() || item->IsDie() || holder->Position().y < 360) continue;
            if (!lowest || holder->Position().y < lowest->object->Position().y) lowest = item;
        }
        return lowest;
    }

    /// Runs under the next falling item and waits for it to be caught or to land; its type, and whether it was caught.
    std::pair<Type, bool> CatchNext() {
        Ref<GallimimusGame1_item> item;
        // The order in the condition matters. While it eats, a touch does not move the gallimimus,
        // so an item is looked for only when it is free to run, and the one found stays in `item`
        // for the steps below.
        EXPECT_TRUE(WaitUntil([&] { return !gallimi->IsEatting() && (item = Falling()); }, 10));
        // The EXPECT above does not stop the function, so a timeout arrives here with no item.
        if (!item) return {Type::None, false};
        const Type type = item->ItemType();
        TapGround(item->object->Position().x);
        // A catch is known by this number going up before the item is done. Another item that
        // falls into the beak raises it too, which callers that need certainty have to check.
        const int catches = Catches();
        EXPECT_TRUE(WaitUntil([&] { return item->IsDie(); }, 10));
        return {type, Catches() > catches};
    }
    // Three one-shot body animations stand for a catch, so their traces are added up.
    int Catches() const {
        return CountTraced("anim", "body 4 once") + CountTraced("anim", "body 5 once") +
               CountTraced("anim", "body 6 once");
    }

    Ref<GallimimusGame1> game;
    Ref<GallimimusGame1_gallimi> gallimi;
    int clears = 0;
};

TEST_F(CatchingTest, TheTreeShakesFromTheNarrationOnButNothingIsCaughtForFourSeconds) {
    WaitUntilSince(GallimimusGame1::NARRATION_AT - 0.1);
    EXPECT_EQ(CountTraced("sound", "catching#shake"), 0);
    EXPECT_FALSE(game->_guage->object->IsActive());
    ASSERT_TRUE(WaitForTrace("catching#shake", 2));
    EXPECT_TRUE(game->_guage->object->IsActive());

    // The first drop reaches the beak before play begins, and falls on through it.
    const auto [type, isCaught] = CatchNext();
    EXPECT_LT(Since(), GallimimusGame1::PLAY_AT);
    EXPECT_FALSE(isCaught) << "caught " << static_cast<int>(type) << " at " << Since();
    EXPECT_EQ(game->Points(), 0);
}

TEST_F(CatchingTest, FreshFruitAddsAPointTheRestTakesOneAwayButNeverBelowNothing) {
    WaitUntilSince(GallimimusGame1::PLAY_AT);
    std::map<Type, int> caught;
    // Goes on until three types have been caught, each at least twice. The size is tested as well,
    // because a type not yet caught has no entry to be found lacking.
    while (caught.size() < 3 || std::ranges::any_of(caught, [](auto& entry) { return entry.second < 2; })) {
        const int before = game->Points();
        const int catches = Catches();
        const auto [type, isCaught] = CatchNext();
        if (!isCaught || Catches() != catches + 1) continue;  // another fell into its beak meanwhile
        ++caught[type];
        // From 4 points fresh fruit leads to 5 and anything else to 3; from 0 anything else leaves
        // 0.
        const int expected = type == Type::Postivie ? before + 1 : std::max(before - 1, 0);
        EXPECT_EQ(game->Points(), expected) << "type " << static_cast<int>(type) << " from " << before;
        // One point is 1 / 20 = 0.05 of the gauge, so a tolerance of 0.06 allows it to be one step
        // behind.
        EXPECT_NEAR(game->_guage->Value(), game->Points() / 20.f, 0.06f) << "the gauge trails by 0.3 s at most";
        if (game->IsEnding() || Since() > 200) break;
    }
    // A type that was never caught gets an entry of 0 here, so the check fails with a plain
    // number.
    EXPECT_GE(caught[Type::Bomb], 1);
    EXPECT_GE(caught[Type::Negative], 1);
}

TEST_F(CatchingTest, ATouchWhileItEatsNeitherMovesItNorEndsTheHint) {
    // Quick runs to and fro before the tree starts: each replaces the last, so that none is left behind.
    const int tweens = Tweens::Count();
    // The targets lie far apart and the taps 0.04 s, so each run is cut short by the next. At most
    // one tween more than before may remain.
    for (int tap = 0; tap < 8; ++tap) {
        TapGround(tap % 2 ? 300 : 1000);
        Wait(0.04);
    }
    WaitUntilSince(GallimimusGame1::NARRATION_AT - 0.1);  // the rings of the taps are gone, the tree not begun
    EXPECT_LE(Tweens::Count(), tweens + 1);

    WaitUntilSince(GallimimusGame1::PLAY_AT + 8.5);
    EXPECT_TRUE(gallimi->Victory()) << "eight idle seconds bring the hint";
    EXPECT_TRUE(game->tapHint->IsActive());
    EXPECT_EQ(CountTraced("sound", "noTouch"), 1);

    // A fruit that lands on the standing gallimimus is eaten, and the hint goes on.
    ASSERT_TRUE(WaitUntil([&] { return gallimi->IsEatting(); }, 60));
    const float x = GallimiX();
    // Aims at the far side, 200 from x 700 or 1100 from x 300, so that a run, if one began, would
    // show in the position.
    TapGround(x > 640 ? 200 : 1100);
    Wait(0.1);
    EXPECT_EQ(GallimiX(), x);
    EXPECT_TRUE(game->tapHint->IsActive());
    ASSERT_TRUE(WaitUntil([&] { return !gallimi->IsEatting(); }, 3));

    TapGround(640);
    EXPECT_FALSE(gallimi->Victory());
    EXPECT_FALSE(game->tapHint->IsActive());
    const int said = CountTraced("sound", "noTouch");
    Wait(7.5);
    EXPECT_EQ(CountTraced("sound", "noTouch"), said) << "the voice stops with the touch";
}

TEST_F(CatchingTest, TheTreeShakesFasterOnceTheGaugePassesAThirdAndAtTenAndFifteenPoints) {
    WaitUntilSince(GallimimusGame1::PLAY_AT);
    const Ref<TovanQel::TimerMbr> timer = game->TreeTimer();
    // Taken before any speed-up, as the later checks are all fractions of this first interval or a
    // fixed step below it.
    const float interval = timer->IntervalTime();
    bool wasShortened = false;
    bool wasAtTen = false;
    while (game->Points() < 16 && Since() < 300) {
        const int before = game->Points();
        CatchNext();
        // The gauge passes 0.3 between 6 points (0.30) and 7 points (0.35). The change in points
        // makes sure that the check follows a catch.
        if (!wasShortened && game->_guage->Value() > 0.3f && game->Points() != before) {
            wasShortened = true;
            EXPECT_FLOAT_EQ(game->TreeInterval(), interval - 0.3f);
        }
        // Only the climb from 9 to 10 counts, not a fall from 11. With a first interval of 2 s the
        // timer would then stand at 1.4 s, and at 0.8 s from 15 points.
        if (game->Points() == 10 && before == 9) {
            wasAtTen = true;
            EXPECT_FLOAT_EQ(timer->IntervalTime(), interval * 0.7f);
        }
        if (game->Points() == 15 && before == 14) EXPECT_FLOAT_EQ(timer->IntervalTime(), interval * 0.4f);
    }
    EXPECT_TRUE(wasShortened);
    EXPECT_TRUE(wasAtTen);
    EXPECT_FLOAT_EQ(game->TreeInterval(), interval - 0.3f) << "the gauge's speed-up comes once";
}

TEST_F(CatchingTest, TwentyPointsEndItOnceAndNothingThatFellIsLeftBehind) {
    WaitUntilSince(30);
    const int tweensAfterAWhile = Tweens::Count();
    int tweensNearTheEnd = 0;
    while (!game->IsEnding() && Since() < 400) {
        CatchNext();
        // Overwritten on every pass that ends at 19 points, so the last reading before the win is
        // the one compared with that from 30 s.
        if (game->Points() == 19) tweensNearTheEnd = Tweens::Count();
    }
    ASSERT_TRUE(game->IsEnding());
    const double end = Since();
    EXPECT_EQ(game->Points(), 20);
    EXPECT_LE(tweensNearTheEnd, tweensAfterAWhile + 12) << "tweens of hidden items pile up";

    TapGround(200);
    Wait(0.1);
    EXPECT_FALSE(gallimi->IsMove()) << "it stays for its dance";
    ASSERT_TRUE(WaitUntil([&] { return clears > 0; }, 6));
    // The clear follows four seconds after the end, and the two seconds waited below would reveal
    // a second one.
    EXPECT_NEAR(Since() - end, 4, 0.1);
    for (const Ref<SceneObject>& item : game->Items()) EXPECT_FALSE(item->IsActive());
    EXPECT_FALSE(game->_guage->object->IsActive());
    Wait(2);
    EXPECT_EQ(clears, 1);
}

}  // namespace
