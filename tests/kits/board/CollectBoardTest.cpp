/*
 * Carries things to a basket with a simulated finger and checks the events, sprites and sounds a
 * TovanCollect board answers with. The fixture loads an inline scene, listens to the board and
 * starts it, so a test begins with a board in play. Its listeners append a word and an item index
 * to one shared string, which lets a test compare the whole sequence and its order at once. Tests
 * that need other fields reload the scene with them inserted.
 */
#include <cmath>

#include <fmt/core.h>

#include "engine/graphics/SpriteView.h"
#include "kits/board/TovanCollect.h"
#include "support/EngineTest.h"

namespace {

using namespace Tovan;

// Four right things and a stone in a row on the bank, the basket above them with three landing points.
constexpr std::string_view SCENE = R"(
- name: board
  TovanCollect:
    startItems:
      - {obj: /board/a}
      - {obj: /board/b}
      - {obj: /board/stone, isCorrectItem: false}
      - {obj: /board/c}
      - {obj: /board/d}
    moveItems: [{obj: /board/a-copy}, {obj: /board/b-copy}, {obj: /board/stone-copy}, {obj: /board/c-copy},
                {obj: /board/d-copy}]
    endItem: {obj: /board/basket}
    xSign: /board/cross
    successType: Jump
    jump: {successItemPositions: [/board/basket/left, /board/basket/middle, /board/basket/right]}
  children:
    - {name: a, position: [200, 100], SpriteView: {sprite: kits/collect/collect#berries}}
    - {name: b, position: [350, 100], SpriteView: {sprite: kits/collect/collect#leaf}}
    - {name: stone, position: [500, 100], SpriteView: {sprite: kits/collect/collect#stone}}
    - {name: c, position: [650, 100], SpriteView: {sprite: kits/collect/collect#pear}}
    - {name: d, position: [800, 100], SpriteView: {sprite: kits/collect/collect#berries}}
    - {name: a-copy, active: false, SpriteView: {sprite: kits/collect/collect#berries}}
    - {name: b-copy, active: false, SpriteView: {sprite: kits/collect/collect#leaf}}
    - {name: stone-copy, active: false, SpriteView: {sprite: kits/collect/collect#stone}}
    - {name: c-copy, active: false, SpriteView: {sprite: kits/collect/collect#pear}}
    - {name: d-copy, active: false, SpriteView: {sprite: kits/collect/collect#berries}}
    - name: basket
      position: [640, 400]
      SpriteView: {sprite: kits/collect/collect#basket}
      children:
        - {name: left, position: [-60, 30]}
        - {name: middle, position: [0, 40]}
        - {name: right, position: [60, 30]}
    - {name: cross, position: [640, 380], SpriteView: {sprite: kits/collect/collect#cross}}
)";

// These repeat the positions written in SCENE, so a thing moved there has to be moved here too, or
// the presses miss it.
constexpr Vec2 A{200, 100}, B{350, 100}, STONE{500, 100}, C{650, 100}, D{800, 100};
/// Over the basket's middle.
constexpr Vec2 BASKET{640, 440};

class CollectBoardTest : public EngineTest {
protected:
    CollectBoardTest() { Load(SCENE); }

    // Runs again whenever a test loads another scene: the board is looked up anew and listened to
    // before Play, while events keeps the words gathered so far.
    void Load(std::string_view scene) {
        LoadScene(scene);
        board = Find<TovanCollect>("board");
        board->onItemSuccess.Listen(board, [this](const TovanCollect::ItemInfo& m) { Note("in", m.itemIndex); });
        board->onItemFail.Listen(board, [this](const TovanCollect::ItemInfo& m) { Note("fail", m.itemIndex); });
        board->onItemEnterRange.Listen(board, [this](const TovanCollect::ItemInfo& m) { Note("over", m.itemIndex); });
        board->onItemExitRange.Listen(board, [this](const TovanCollect::ItemInfo& m) { Note("off", m.itemIndex); });
        board->onItemUnClick.Listen(board, [this](const TovanCollect::ItemInfo& m) { Note("up", m.itemIndex); });
        board->onAllItemSuccess.Listen(board, [this] { events += "all "; });
        board->Play();
    }
    /// With a board whose fields differ from the fixture's: `fields` goes after its `successType`.
    void LoadWith(std::string_view fields) {
        std::string scene(SCENE);
        // Replacing no characters inserts the fields just ahead of the first successType; the
        // newline and four spaces put that key back at the indentation of its siblings.
        scene.replace(scene.find("successType"), 0, fmt::format("{}\n    ", fields));
        Load(scene);
    }
    void Note(const char* what, int index) { events += fmt::format("{} {} ", what, index); }

    // The step before the release lets the board meet the finger at the target while it is still
    // down; the last one lets the drop take effect before the test looks.
    void Carry(Vec2 from, Vec2 to) {
        finger.Down(from);
        finger.MoveTo(to, 0.3);
        Step();
        finger.Up();
        Step();
    }
    // Paired by index with startItems: while a thing is carried its copy is shown and the original
    // is hidden, and index 2 is the stone in both lists.
    Ref<SceneObject> Copy(int index) const { return board->moveItems[index].obj; }
    Ref<SpriteView> View(const Ref<SceneObject>& item) const { return item->GetComponent<SpriteView>(); }
    Vec2 Point(const char* name) const { return board->endItem.obj->Find(name)->Position(); }

    Ref<TovanCollect> board;
    std::string events;
};

TEST_F(CollectBoardTest, RightThingsJumpOntoTheLandingPointsInTurnAndFallBehindTheBasketFront) {
    // Index 2 is the stone, so the right things are 0, 1, 3 and 4. The fourth one goes back to the
    // left point, where its order of 19 puts it over the 18 of the first one there.
    const struct {
        Vec2 from;
        int index;
        const char* point;
        int fallOrder;
    } items[] = {{A, 0, "left", 18}, {B, 1, "middle", 17}, {C, 3, "right", 16}, {D, 4, "left", 19}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.index);
        Carry(item.from, BASKET);
        EXPECT_EQ(View(Copy(item.index))->order, 22) << "above the basket while it rises";
        Wait(0.9);
        // It jumps to where the point was as it left, while the grown basket settles under it.
        EXPECT_LT(glm::distance(Copy(item.index)->Position(), Point(item.point)), 10);
        EXPECT_EQ(View(Copy(item.index))->order, item.fallOrder);
        EXPECT_EQ(Copy(item.index)->LocalScale(), Vec2(0.8f));
    }
    EXPECT_EQ(events, "over 0 in 0 up 0 over 1 in 1 up 1 over 3 in 3 up 3 over 4 in 4 up 4 ")
        << "the stone left on the bank";
    // Touch is off as soon as the last right thing is in, well before the event. The 0.9 s of the
    // loop and 0.6 here make 1.5, short of 1.6; another 0.15 makes 1.65 and passes it.
    EXPECT_FALSE(board->IsTouchEnable());
    Wait(0.6);
    EXPECT_EQ(events.find("all"), std::string::npos) << "the last jump and its rest take 1.6 s";
    Wait(0.15);
    EXPECT_THAT(events, testing::EndsWith("all "));
}

TEST_F(CollectBoardTest, AWrongThingOverTheBasketIsRefusedAsTheFlagsSay) {
    // The second case says nothing of backToOriginOnFail and still expects the stone back on the
    // bank, now with a material that blackens it.
    const struct {
        const char* fields;
        bool isBack;
        bool isBlack;
    } cases[] = {
        {"backToOriginOnFail: true", true, false},
        {"deactivateOnFail: true", true, true},
        {"backToOriginOnFail: false", false, false},
    };
    for (const auto& flags : cases) {
        SCOPED_TRACE(flags.fields);
        LoadWith(flags.fields);
        const int failsBefore = CountTraced("sound", "eff_fail");
        // Loading does not empty the string: after the first round it still holds "up 2 ".
        events.clear();
        finger.Down(STONE);
        finger.MoveTo(BASKET, 0.3);
        Step();
        EXPECT_EQ(board->endItem.obj->LocalScale(), Vec2(1.1f)) << "the basket grows for any thing";
        finger.Up();
        Step();
        EXPECT_EQ(events, "over 2 fail 2 up 2 ");
        EXPECT_EQ(CountTraced("sound", "eff_fail"), failsBefore + 1);
        EXPECT_EQ(board->endItem.obj->LocalScale(), Vec2(1));
        EXPECT_EQ(View(board->xSign)->Alpha(), 1);
        Wait(0.6);
        EXPECT_GT(View(board->xSign)->Alpha(), 0);
        Wait(0.5);
        EXPECT_EQ(View(board->xSign)->Alpha(), 0);
        const Ref<SceneObject> stone = board->startItems[2].obj;
        EXPECT_EQ(stone->IsActive(), flags.isBack);
        EXPECT_EQ(Copy(2)->IsActive(), !flags.isBack) << "the copy stays where it was dropped";
        EXPECT_EQ(static_cast<bool>(View(stone)->material), flags.isBlack);

        events.clear();
        // This carry ends at (500, 200), well short of the basket, so a pick leaves just "up 2 "
        // and no "over".
        Carry(STONE, STONE + Vec2(0, 100));
        EXPECT_EQ(events, flags.isBlack ? "" : "up 2 ") << "a black thing is picked no more";
    }
}

TEST_F(CollectBoardTest, AThingDroppedAwayFromTheBasketFliesBackWithoutASound) {
    Copy(1)->GetComponent<SpriteView>()->sprite = {};  // a copy of no size shrinks to 0 rather than to 0 / 0
    // Away from the basket the release is no refusal: there is no "over", no "fail" and no sound,
    // just the way back.
    Carry(B, {1100, 150});
    Step();
    EXPECT_TRUE(std::isfinite(Copy(1)->LocalScale().x));
    Wait(0.2);
    EXPECT_EQ(events, "up 1 ");
    EXPECT_EQ(CountTraced("sound", "eff_fail"), 0);
    EXPECT_TRUE(board->startItems[1].obj->IsActive());
    EXPECT_EQ(Copy(1)->LocalScale(), Vec2(1));
}

TEST_F(CollectBoardTest, TheBasketIsTestedAgainOnlyOnceTheFingerHasMoved10Units) {
    finger.Down(C);
    finger.MoveTo(BASKET, 0.3);
    Step();
    EXPECT_EQ(events, "over 3 ");
    finger.MoveTo(BASKET + Vec2(0, 300));
    Step();
    EXPECT_EQ(events, "over 3 off 3 ");
    finger.MoveTo(BASKET + Vec2(0, 9));  // from far away, in one step: it is under 10 units from the last test
    Step();
    finger.MoveTo(BASKET);
    Step();
    EXPECT_EQ(events, "over 3 off 3 over 3 ");
    // A shift of 6 units calls for no new test, so nothing is heard, and the release still counts
    // as over the basket.
    finger.MoveTo(BASKET + Vec2(6, 0));
    Step();
    finger.Up();
    Step();
    EXPECT_EQ(events, "over 3 off 3 over 3 in 3 up 3 ");
}

TEST_F(CollectBoardTest, WithoutHintsForWrongThingsTheBasketStaysStillForThemButStillRefusesThem) {
    LoadWith("hintForNotCorrectItems: false");
    finger.Down(STONE);
    finger.MoveTo(BASKET, 0.3);
    Step();
    EXPECT_EQ(board->endItem.obj->LocalScale(), Vec2(1));
    EXPECT_EQ(Copy(2)->LocalScale(), Vec2(1));
    // A pulse would show as a scale changing over time, so the copy is looked at a second time.
    Wait(0.1);
    EXPECT_EQ(Copy(2)->LocalScale(), Vec2(1)) << "no pulse";
    finger.Up();
    Step();
    EXPECT_EQ(events, "over 2 fail 2 up 2 ");
}

TEST_F(CollectBoardTest, APressOnAThingThatFliesBackTakesTheFlyingCopyOver) {
    Carry(A, {1100, 150});
    // The copy is still on its way here. A dropped thing is back after little more than 0.2 s, so
    // by 0.5 s an undisturbed flight would have ended with the original shown.
    finger.Down(A + Vec2(0, 20));
    Step();
    Wait(0.5);
    EXPECT_TRUE(Copy(0)->IsActive()) << "its move back never completes";
    EXPECT_FALSE(board->startItems[0].obj->IsActive());
    finger.MoveTo(BASKET, 0.3);
    Step();
    finger.Up();
    Step();
    EXPECT_EQ(events, "up 0 over 0 in 0 up 0 ");
}

}  // namespace
