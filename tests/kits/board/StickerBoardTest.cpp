/*
 * Carries stickers from a bar to their places with a simulated finger and checks what a
 * TovanSticker board reports, shows and sounds. Load builds the scene and listens but leaves the
 * board unplayed, so a test can still change fields or look at the starting state; Begin then
 * plays it and waits until the bar is in. The listeners write picks, landings, refusals and
 * completion into one string, whose order the tests compare.
 */
#include <cmath>

#include <fmt/core.h>

#include "engine/graphics/SpriteView.h"
#include "kits/board/TovanSticker.h"
#include "support/EngineTest.h"

namespace {

using namespace Tovan;

// Three stickers in a bar, the first two overlapping by a few units, and their places far above them.
constexpr std::string_view SCENE = R"(
- name: board
  TovanSticker:
    startItems: [{obj: /board/egg}, {obj: /board/flower}, {obj: /board/apple}]
    moveItems: [{obj: /board/egg-copy}, {obj: /board/flower-copy}, {obj: /board/apple-copy}]
    endItems: [{obj: /board/egg-place}, {obj: /board/flower-place}, {obj: /board/apple-place}]
    xSign: /board/cross
    bottomObj: /board/bar
    activeXSignOnFail: true
  children:
    - {name: bar, position: [640, 74], SpriteView: {sprite: kits/sticker/sticker#bar}}
    - {name: egg, position: [300, 80], SpriteView: {sprite: kits/sticker/sticker#egg}}
    - {name: flower, position: [400, 80], SpriteView: {sprite: kits/sticker/sticker#flower}}
    - {name: apple, position: [700, 80], SpriteView: {sprite: kits/sticker/sticker#apple}}
    - {name: egg-copy, active: false, SpriteView: {sprite: kits/sticker/sticker#egg}}
    - {name: flower-copy, active: false, SpriteView: {sprite: kits/sticker/sticker#flower}}
    - {name: apple-copy, active: false, SpriteView: {sprite: kits/sticker/sticker#apple}}
    - {name: egg-place, position: [300, 500], SpriteView: {sprite: kits/sticker/sticker#egg-place}}
    - {name: flower-place, position: [600, 500], SpriteView: {sprite: kits/sticker/sticker#flower-place}}
    - {name: apple-place, position: [900, 500], SpriteView: {sprite: kits/sticker/sticker#apple-place}}
    - {name: cross, SpriteView: {sprite: kits/sticker/sticker#cross}}
)";

// Both lines repeat positions from SCENE and must follow it. Egg and flower are 100 apart, close
// enough for their rectangles to overlap.
constexpr Vec2 EGG{300, 80}, FLOWER{400, 80}, APPLE{700, 80};
constexpr Vec2 EGG_PLACE{300, 500}, FLOWER_PLACE{600, 500}, APPLE_PLACE{900, 500};

class StickerBoardTest : public EngineTest {
protected:
    StickerBoardTest() { Load(SCENE); }

    void Load(std::string_view scene) {
        LoadScene(scene);
        board = Find<TovanSticker>("board");
        board->onItemClicked.Listen(board, [this](const TovanSticker::ItemInfo& s) { Note("pick", s.itemIndex); });
        board->onItemSuccess.Listen(board, [this](const TovanSticker::ItemInfo& m) { Note("land", m.itemIndex); });
        board->onItemFail.Listen(board, [this](const TovanSticker::ItemInfo& m) { Note("fail", m.itemIndex); });
        board->onClickedNoItem.Listen(board, [this] { events += "none "; });
        board->onAllItemSuccess.Listen(board, [this] { events += "all "; });
    }
    // Searching on from one character past each hit keeps it from being found again: "fail 0 land
    // 0 fail 1 " holds "fail" twice.
    int CountOf(std::string_view word) const {
        int count = 0;
        for (size_t at = events.find(word); at != std::string::npos; at = events.find(word, at + 1)) ++count;
        return count;
    }
    void Note(const char* what, int index) { events += fmt::format("{} {} ", what, index); }

    /// Played, with the bar faded in.
    void Begin() {
        board->Play();
        Wait(1.6);
    }
    void Carry(Vec2 from, Vec2 to) {
        finger.Down(from);
        finger.MoveTo(to, 0.3);
        Step();
        finger.Up();
        Step();
    }
    Ref<SceneObject> Copy(int index) const { return board->moveItems[index].obj; }
    float CrossAlpha() const { return board->xSign->GetComponent<SpriteView>()->Alpha(); }

    Ref<TovanSticker> board;
    std::string events;
};

TEST_F(StickerBoardTest, APressPicksTheFirstRectangleThatHoldsItElseTheNearestStickerWithin100) {
    Begin();
    // (346, 80) is 46 from the egg's middle and 54 from the flower's; (400, 150) is 70 from the
    // flower's and 122 from the egg's, so just the flower is within 100.
    const struct {
        Vec2 at;
        const char* picked;
    } cases[] = {
        {{346, 80}, "pick 0 "},   // inside the egg and the flower
        {{400, 150}, "pick 1 "},  // above the flower's rectangle, nearer to it than to the egg
        {{700, 179}, "pick 2 "},  // 99 units above the apple
        {{700, 181}, "none "},    // 101 units above it
        {{1100, 400}, "none "},
    };
    for (const auto& press : cases) {
        events.clear();
        finger.Down(press.at);
        Step();
        finger.Up();
        // Without the wait the next press could catch the copy still flying. The release adds
        // words after a pick, so the start alone is compared.
        Wait(0.5);  // the copy is back in the bar
        EXPECT_TRUE(events.starts_with(press.picked)) << press.at.x << ": " << events;
    }
}

TEST_F(StickerBoardTest, EachStickerLandsOnlyOnItsOwnPlaceAndTheThirdCompletesTheBoardOnce) {
    Begin();
    Carry(EGG, FLOWER_PLACE);
    EXPECT_EQ(events, "pick 0 fail 0 ");
    EXPECT_EQ(CrossAlpha(), 1) << "the X shows on the flower's place";
    // The X is put on the place the sticker was wrongly dropped on, not on the sticker's own.
    EXPECT_EQ(board->xSign->Position(), FLOWER_PLACE);
    EXPECT_EQ(CountTraced("sound", "eff_fail"), 1);
    Wait(0.6);
    EXPECT_LT(CrossAlpha(), 1);
    Wait(0.5);
    EXPECT_EQ(CrossAlpha(), 0);
    EXPECT_TRUE(board->startItems[0].obj->IsActive()) << "the egg is back in the bar";

    events.clear();
    Carry(EGG, EGG_PLACE);
    Carry(FLOWER, FLOWER_PLACE);
    EXPECT_TRUE(board->IsTouchEnable());
    Carry(APPLE, APPLE_PLACE);
    EXPECT_EQ(events, "pick 0 land 0 pick 1 land 1 pick 2 land 2 all ");
    EXPECT_FALSE(board->IsTouchEnable());
    Wait(1);
    EXPECT_EQ(Copy(0)->Position(), EGG_PLACE);
    EXPECT_EQ(Copy(0)->LocalScale(), Vec2(1));
    EXPECT_FALSE(board->endItems[0].obj->IsActive()) << "the landed copy takes the place's place";

    // Not even "none" is added, as touch is off from the last landing on.
    Carry(APPLE_PLACE, EGG_PLACE);
    EXPECT_EQ(events, "pick 0 land 0 pick 1 land 1 pick 2 land 2 all ") << "a complete board hears nothing";
}

TEST_F(StickerBoardTest, AStickerIsOverItsPlaceOnlyWithin250OfItsCentre) {
    Load(std::string(SCENE) + R"(
- {name: big, SpriteView: {sprite: kits/sticker/sticker#backdrop}}
)");
    // The egg's copy is exchanged while the board is loaded but not played, and Initialize then
    // runs with the new one in the list. A screen-sized picture overlaps the place at either
    // distance tried below, so the distance alone decides.
    board->moveItems[0].obj = Find("big");
    board->moveItems[0].obj->SetParent(Find("board"));
    board->Initialize();
    Begin();
    Carry(EGG, EGG_PLACE - Vec2(0, 260));
    EXPECT_EQ(events, "pick 0 fail 0 ") << "a picture of the whole screen, 260 units from its place";
    events.clear();
    Carry(EGG, EGG_PLACE - Vec2(0, 240));
    EXPECT_EQ(events, "pick 0 land 0 ");
}

TEST_F(StickerBoardTest, ForceSuccessCompletesTheBoardAtTheNextLanding) {
    // Set before Play; one landing out of three then brings "all" at once.
    board->SetForceSuccess(true);
    Begin();
    Carry(FLOWER, FLOWER_PLACE);
    EXPECT_EQ(events, "pick 1 land 1 all ");
}

TEST_F(StickerBoardTest, APressOnAStickerThatFliesBackTakesTheFlyingCopyOver) {
    Begin();
    Carry(APPLE, Vec2(1000, 300));
    finger.Down(APPLE + Vec2(0, 30));
    Step();
    EXPECT_TRUE(Copy(2)->IsActive());
    EXPECT_FALSE(board->startItems[2].obj->IsActive());
    // Half a second is longer than the flight back, which takes little more than 0.2 s when
    // nothing disturbs it.
    Wait(0.5);
    EXPECT_TRUE(Copy(2)->IsActive()) << "its move back never completes";
    finger.MoveTo(APPLE_PLACE, 0.3);
    Step();
    finger.Up();
    // Read right after the finger lifts, with no step between: the landing is reported by the
    // release itself.
    EXPECT_EQ(events, "pick 2 fail 2 pick 2 land 2 ");
}

TEST_F(StickerBoardTest, ACopyOfNoSizeShrinksAwayAsItFliesBack) {
    Begin();
    Copy(1)->GetComponent<SpriteView>()->sprite = {};
    Carry(FLOWER, Vec2(1000, 300));
    Step();
    // Taken while the copy is still shrinking on its way to the bar; a ratio to a width of 0 would
    // show here as infinity or NaN.
    const Vec2 scale = Copy(1)->LocalScale();
    EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y));
    Wait(0.2);
    EXPECT_TRUE(board->startItems[1].obj->IsActive());
    EXPECT_EQ(Copy(1)->LocalScale(), Vec2(1));
}

TEST_F(StickerBoardTest, ShuffledStickersStillLandOnlyOnTheirOwnPlaces) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        Restart(seed);
        std::string shuffled(SCENE);
        shuffled.replace(shuffled.find("activeXSignOnFail"), 0, "shuffleStartItems: true\n    ");
        Load(shuffled);
        // Drops the words of the seed before, which the counts at the end would otherwise include.
        events.clear();
        Begin();
        std::vector<Vec2> places;
        for (const TovanSticker::ItemInfo& item : board->startItems) places.push_back(item.obj->LocalPosition());
        EXPECT_THAT(places, ElementsAre(EGG, FLOWER, APPLE)) << "listed in the order of the places in the bar";
        for (const TovanSticker::ItemInfo& item : board->startItems) {
            // The list is reordered, but itemIndex still leads to the sticker's own place: with
            // itemIndex 2 that is endItems[2], and the wrong one is (2 + 1) % 3 = 0.
            const Vec2 place = board->endItems[item.itemIndex].obj->Position();
            const Vec2 other = board->endItems[(item.itemIndex + 1) % 3].obj->Position();
            Carry(item.obj->Position(), other);
            // Lets the refused sticker get back to the bar, so the second carry starts from rest.
            Wait(0.3);
            Carry(item.obj->Position(), place);
        }
        EXPECT_EQ(board->SuccessCount(), 3);
        EXPECT_THAT(events, HasSubstr("all")) << seed;
        // Each sticker is carried twice, first to a wrong place and then to its own, hence 3
        // refusals and 3 landings.
        EXPECT_EQ(CountOf("fail"), 3) << events;
        EXPECT_EQ(CountOf("land"), 3) << events;
    }
}

TEST_F(StickerBoardTest, UpDownStickersWaitBelowTheBarAndRiseWithIt) {
    std::string upDown(SCENE);
    upDown.replace(upDown.find("activeXSignOnFail"), 0, "bottomStartType: UpDown\n    ");
    Load(upDown);
    const Ref<SpriteView> egg = board->startItems[0].obj->GetComponent<SpriteView>();
    // Before Play the egg waits below 0 and clear; it is past 0 by 0.75 s and at rest, opaque, by
    // 1.55.
    EXPECT_LT(egg->object->LocalPosition().y, 0);
    EXPECT_EQ(egg->Alpha(), 0);
    board->Play();
    Wait(0.75);
    EXPECT_GT(egg->object->LocalPosition().y, 0);
    Wait(0.8);
    EXPECT_EQ(egg->object->LocalPosition(), EGG);
    EXPECT_EQ(egg->Alpha(), 1);
}

}  // namespace
