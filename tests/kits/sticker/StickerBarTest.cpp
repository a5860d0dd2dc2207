/*
 * Drives a sticker bar through whole drags and checks where each sticker ends up. StartSticker
 * slides the bar in, a press on a part picks it up and moves its image with the finger, and the
 * release sticks it to an end spot or an area, or puts it back. The fixture gathers the kit's
 * events in one string, with the running count after each stick. The press coordinates hold only
 * while the bar is at its end position, so a test shows the bar before it drags.
 */
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteView.h"
#include "kits/sticker/TovanStickerExtension.h"
#include "support/EngineTest.h"

namespace {

// A bar of three stickers under two end spots and a pond. The bar slides 200 units in half a second.
constexpr std::string_view SCENE = R"(
- name: kit
  TovanStickerExtension:
    stickers: [/bar/a, /bar/b, /bar/c]
    startRoot: /bar
    moveRoot: /drag
    endRoot: /spots
    areaRoot: /areas
    areaGenStickerRoot: /made
    stickerBarStartPos: [640, -100]
    stickerBarEndPos: [640, 100]
    stickerBarMoveSpeed: 400
    stickerReleaseSound: common/sounds#eff_fail
    eStickType: SpriteSwap
    screenHeight: 720
    maxNumOfSuccessStick: 3
- name: bar
  position: [640, -100]
  children:
    - name: a
      position: [-300, 0]
      SpriteView: {sprite: common/controls#yes}
      BoxCollider: {size: [100, 100]}
      UserInput: {}
      TovanStickerPart: {userInput: ., moveToSpriteID: img-a, stickToSpriteIDs: ["0", "1"], endSprite: common/controls#no}
    - name: b
      position: [0, 0]
      SpriteView: {sprite: common/controls#yes}
      BoxCollider: {size: [100, 100]}
      UserInput: {}
      TovanStickerPart: {userInput: ., moveToSpriteID: img-b, stickToSpriteIDs: ["0"], stickToAreaIDs: [pond]}
    - name: c
      position: [300, 0]
      SpriteView: {sprite: common/controls#yes}
      BoxCollider: {size: [100, 100]}
      UserInput: {}
      TovanStickerPart:
        {userInput: ., moveToSpriteID: img-c, canDuplicateUse: true, stickToAreaIDs: [pond], endSprite: common/controls#no}
- name: drag
  children:
    - {name: img-a, BoxCollider: {size: [80, 80]}}
    - name: img-b
      BoxCollider: {size: [80, 80]}
      children: [{name: dot, position: [30, 30]}]
    - {name: img-c, BoxCollider: {size: [80, 80]}}
- name: spots
  children:
    - {name: "0", position: [400, 500], SpriteView: {sprite: common/controls#yes}, BoxCollider: {size: [100, 100]}}
    - {name: "1", position: [480, 500], SpriteView: {sprite: common/controls#yes}, BoxCollider: {size: [100, 100]}}
- name: areas
  children:
    - {name: pond, position: [1000, 350], BoxCollider: {size: [300, 500]}}
- name: made
)";

// The bar's end position, (640, 100), plus each part's own x of −300, 0 or 300.
constexpr Vec2 A{340, 100}, B{640, 100}, C{940, 100};

class StickerBarTest : public EngineTest {
protected:
    StickerBarTest() {
        LoadScene(SCENE);
        kit = Find<TovanStickerExtension>("kit");
        kit->_onPressSticker.Listen(kit, [this] { events += "press "; });
        kit->_onReleaseSticker.Listen(kit, [this] { events += "release "; });
        kit->_onSuccessSitck.Listen(kit, [this] { events += "stick "; });
        kit->onSuccessPerStick.Listen(kit, [this](int count) { events += std::to_string(count) + " "; });
        kit->_onSuccessAllSitck.Listen(kit, [this] { events += "all "; });
    }

    void ShowBar() {
        kit->StartSticker(true);
        // The slide takes 200 / 400 = 0.5 seconds, and touch is taken only after it.
        Wait(0.6);
    }
    void Drop(Vec2 from, Vec2 to) { finger.Drag(from, to, 0.3); }
    static float AlphaOf(std::string_view name) { return Find<SpriteView>(name)->Alpha(); }
    static Asset<Sprite> SpriteOf(std::string_view name) { return Find<SpriteView>(name)->sprite; }

    Ref<TovanStickerExtension> kit;
    std::string events;
};

TEST_F(StickerBarTest, TakesTouchOnlyOnceTheBarHasArrivedAndNoneOnceItLeaves) {
    kit->StartSticker(true);
    Wait(0.2);
    // After 0.2 seconds the bar has moved 80 units to y −20, which is 120 short of its end.
    Tap(A + Vec2(0, -120));  // where the sticker is on its way in
    EXPECT_FALSE(kit->Touchable());
    Wait(0.4);
    EXPECT_TRUE(kit->Touchable());
    EXPECT_EQ(Find("bar")->Position(), Vec2(640, 100));

    bool isGone = false;
    kit->UnShowStickerBar({kit, [&] { isGone = true; }});
    // Touch goes off at once, before the bar slides back, while the callback waits for its
    // arrival.
    EXPECT_FALSE(kit->Touchable());
    Tap(A);
    EXPECT_EQ(events, "");
    Wait(0.6);
    EXPECT_TRUE(isGone);
    EXPECT_EQ(Find("bar")->Position(), Vec2(640, -100));
}

TEST_F(StickerBarTest, SticksToTheNearerOfTwoFreeSpotsAndOnlyThatOneIsTaken) {
    ShowBar();
    finger.Down(A);
    EXPECT_EQ(kit->DraggedPart(), Find<TovanStickerPart>("a"));
    // At x 470 the 80-unit image overlaps both spots, whose centres are 70 and 10 units away, so
    // "1" wins.
    finger.MoveTo({470, 500}, 0.3);
    EXPECT_EQ(Find("img-a")->Position(), Vec2(470, 500)) << "the image follows the finger";
    finger.Up();
    EXPECT_EQ(events, "press release stick 1 ");
    EXPECT_THAT(kit->UsedEndSpots(), ElementsAre(false, true));
    EXPECT_EQ(SpriteOf("1"), Find<TovanStickerPart>("a")->endSprite);
    EXPECT_EQ(Find("img-a")->LocalPosition(), Vec2(0)) << "back at rest";
    EXPECT_TRUE(Find<TovanStickerPart>("a")->isUse);
    EXPECT_EQ(AlphaOf("a"), 0);

    Tap(A);  // taken: only its release is heard
    EXPECT_EQ(events, "press release stick 1 release ");
    // Spot "0" is 50 units away and "1" only 30, but this sticker lists "0" alone, so the farther
    // spot is taken.
    Drop(B, {450, 500});  // over both spots, but "1" is used
    EXPECT_THAT(kit->UsedEndSpots(), ElementsAre(true, true));
}

TEST_F(StickerBarTest, ADropOnNothingThatFitsPutsTheStickerBack) {
    ShowBar();
    Drop(A, {1000, 450});  // the pond, which takes only the other two
    EXPECT_EQ(events, "press release ");
    EXPECT_FALSE(Find<TovanStickerPart>("a")->isUse);
    EXPECT_EQ(AlphaOf("a"), 1);
    EXPECT_THAT(Traced("sound"), Contains(HasSubstr("eff_fail")));
    EXPECT_THAT(kit->UsedEndSpots(), ElementsAre(false, false));
}

TEST_F(StickerBarTest, TheLastNeededStickRaisesTheAllEventOnceAndLaterSticksCountOn) {
    ShowBar();
    // Three sticks are needed, so "all" follows the third, and the fourth only raises the count.
    for (const float y : {100.5f, 101.5f, 300.f, 400.f}) Drop(C, {1000, y});
    EXPECT_EQ(events, "press release stick 1 press release stick 2 press release stick 3 all press release stick 4 ");
    const auto made = Find("made")->Children();
    ASSERT_EQ(made.size(), 4u);
    // Lower stickers draw in front; a height halfway goes to the even neighbour.
    EXPECT_EQ(made[0]->GetComponent<SortingGroup>()->order, 620);
    // The order is 720 minus the height, with halves rounded to even: 619.5 becomes 620 and 618.5
    // becomes 618. Rounding halves up would give 619 here.
    EXPECT_EQ(made[1]->GetComponent<SortingGroup>()->order, 618);
    EXPECT_EQ(made[0]->Position(), Vec2(1000, 100.5f));
    EXPECT_EQ(made[0]->GetComponent<SpriteView>()->sprite, Find<TovanStickerPart>("c")->endSprite);
    EXPECT_EQ(AlphaOf("c"), 1) << "a sticker that can be used again stays in the bar";
}

TEST_F(StickerBarTest, AnEndSpotBeatsAnAreaAtTheSameDistance) {
    Find("0")->SetPosition({1000, 450});  // in the middle of the pond
    ShowBar();
    Drop(B, {1000, 450});
    EXPECT_THAT(kit->UsedEndSpots(), ElementsAre(true, false));
    // In this scene a stick to an area makes an object under "made", so an empty list shows that
    // the pond was passed over.
    EXPECT_TRUE(Find("made")->Children().empty());
}

TEST_F(StickerBarTest, InOverlapModeTheDotMustFallInTheArea) {
    kit->collisionCheckType = EStickCollisionCheckType::Overlap;
    ShowBar();
    // The pond begins at x 850. From 815 the image reaches 855 but the dot is at 845; from 835 the
    // dot is at 865, inside.
    Drop(B, {815, 450});  // the image overlaps the pond, its dot 30 units right does not
    EXPECT_TRUE(Find("made")->Children().empty());
    EXPECT_FALSE(Find<TovanStickerPart>("b")->isUse);
    Drop(B, {835, 450});
    EXPECT_EQ(Find("made")->Children().size(), 1u);
}

TEST_F(StickerBarTest, OnlyTheFingerThatTookTheStickerMovesOrDropsIt) {
    ShowBar();
    Finger other(*this, 1);
    finger.Down(A);
    // While the first sticker is held, this press raises no event and leaves its sticker in the
    // bar, and lifting this finger does not drop the other one.
    other.Down(B);
    other.MoveTo({700, 400});
    other.Up();
    EXPECT_EQ(kit->DraggedPart(), Find<TovanStickerPart>("a"));
    EXPECT_EQ(AlphaOf("b"), 1);
    finger.MoveTo({400, 500}, 0.2);
    finger.Up();
    EXPECT_EQ(events, "press release stick 1 ");
    EXPECT_THAT(kit->UsedEndSpots(), ElementsAre(true, false));
}

TEST_F(StickerBarTest, TurningTouchOffDuringADragPutsTheStickerBack) {
    ShowBar();
    finger.Down(A);
    finger.MoveTo({400, 500}, 0.2);
    // The image is over spot "0", where a release would have stuck it. Turning touch off ends the
    // drag without a release event, and lifting the finger later adds none.
    kit->SetTouchable(false);
    Step();
    EXPECT_EQ(Find("img-a")->LocalPosition(), Vec2(0));
    EXPECT_FALSE(Find<TovanStickerPart>("a")->isUse);
    EXPECT_EQ(AlphaOf("a"), 1);
    finger.Up();
    EXPECT_EQ(events, "press ");
    EXPECT_THAT(kit->UsedEndSpots(), ElementsAre(false, false));
}

TEST_F(StickerBarTest, TheWaveSwellsThePartsFromTheLeftWhateverItIsGivenUntilOneIsPressed) {
    Find("a")->SetPosition({1000, 100});  // now the rightmost
    ShowBar();
    kit->StartWaveEffect(2, 1);
    Wait(0.5);
    // Each part runs half a second behind its left neighbour: at 0.5 seconds b is at 1.1 and c is
    // about to start; at one second b is at 1.2, c at 1.1 and a is about to start.
    EXPECT_NEAR(Find("b")->LocalScale().x, 1.1f, 0.02f);
    EXPECT_NEAR(Find("c")->LocalScale().x, 1, 0.02f);
    Wait(0.5);
    EXPECT_NEAR(Find("b")->LocalScale().x, 1.2f, 0.02f);
    EXPECT_NEAR(Find("c")->LocalScale().x, 1.1f, 0.02f);
    EXPECT_NEAR(Find("a")->LocalScale().x, 1, 0.02f);

    finger.Down(B);
    EXPECT_FALSE(kit->IsWaving());
    Wait(1);
    // Parts stopped in the middle of a swell have to return to exactly 1.
    for (const char* part : {"a", "b", "c"}) EXPECT_EQ(Find(part)->LocalScale(), Vec2(1)) << part;
    finger.Up();
}

TEST_F(StickerBarTest, TheImagePulsesOverATargetOnlyWhereThreeCollidersMeetItAndStopsOffIt) {
    kit->_ActiveStickerInAreaEffect = true;
    ShowBar();
    const Ref<SceneObject> image = Find("img-b");
    finger.Down(B);
    finger.MoveTo({1000, 450}, 0.2);
    Wait(0.5);
    EXPECT_EQ(image->LocalScale(), Vec2(1)) << "the pond alone is too few";

    for (const char* name : {"reeds", "lilies"}) {
        // These two boxes bring the colliders under the image to three. The sticker does not list
        // them, so they count without being places where it can stick.
        SceneObject::Create(name, Find("areas"))->AddComponent<BoxCollider>()->size = Vec2(200);
        Find(name)->SetPosition({1000, 450});
    }
    Wait(0.5);
    EXPECT_GT(image->LocalScale().x, 1.05f);
    // The image now spans x 260 to 340, clear of the spots and the areas.
    finger.MoveTo({300, 600}, 0.1);
    Step();
    EXPECT_EQ(image->LocalScale(), Vec2(1));
    finger.Up();
}

}  // namespace
