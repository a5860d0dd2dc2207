/*
 * Plays the house-building game from the egg to the garden with a simulated finger, then checks
 * the finished house, the curtain and the idle prompts. WaitForStage lets a stage become ready,
 * StickOnSpot drags a sticker from its bar to a numbered end spot, and PaintWith handles the egg
 * painting in between. BuildUpToTheGarden chains these in the order in which the stages come, and
 * its choices are the ones that the first test looks for in the game data.
 */
#include "islands/mussaurus/MussaurusTest.h"
#include "islands/mussaurus/house/MussaurusGame3_mus.h"
#include "islands/mussaurus/house/MussaurusGame3_stage_garden.h"
#include "islands/mussaurus/house/MussaurusGame3_stage_paint.h"
#include "islands/mussaurus/house/MussaurusGame3_stickerStage.h"

namespace {

using namespace Tovan::Dino::Mussaurus;
using Stage = EMussaurusGame3_stageType;

/// The real tuning: half a second before the walk-in, two seconds of cheering after every stage, and the button
/// after three garden plants.
class HouseTest : public MussaurusTest {
protected:
    HouseTest() : game(EnterHouse()) {
        game->onClear.Listen(game, [this] { ++clears; });
    }

    void WaitForPlay() {
        ASSERT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 5));
    }
    // The stage type alone isn't enough: the game must also be in play and the bar must take
    // touches, or a drag would leave no sticker.
    void WaitForStage(Stage stage) {
        ASSERT_TRUE(
            WaitUntil([&] { return game->IsPlaying() && game->StageType() == stage && Bar(stage)->Touchable(); }, 8))
            << int(stage);
    }
    Ref<TovanStickerExtension> Bar(Stage stage) const {
        return game->StageOf(stage).As<MussaurusGame3_stickerStage>()->_stickerGame;
    }
    Ref<MussaurusGame3_stage_paint> Paint() const {
        return game->StageOf(Stage::Paint).As<MussaurusGame3_stage_paint>();
    }
    Ref<MussaurusGame3_stage_garden> Garden() const {
        return game->StageOf(Stage::Garden).As<MussaurusGame3_stage_garden>();
    }
    /// Drags a sticker of the bar onto an end spot, or to a point.
    void Stick(Stage stage, int part, Vec2 to) {
        const Ref<TovanStickerExtension> bar = Bar(stage);
        finger.Drag(ToScreen(bar->_stickers.at(part)->object->Position()), ToScreen(to), 0.4);
        Step(2);
    }
    void StickOnSpot(Stage stage, int part, int spot) {
        Stick(stage, part, Bar(stage)->_endRoot->Child(spot)->Position());
    }
    // Garden stickers go to a point in the yard, not to an end spot; dx shifts it sideways from
    // the first area's position.
    Vec2 Yard(float dx) const { return Bar(Stage::Garden)->_areaRoot->Child(0)->Position() + Vec2(dx, 0); }

    /// Picks a bottle and rubs the egg until it is painted.
    void PaintWith(int bottle) {
        ASSERT_TRUE(WaitUntil([this] { return Paint()->IsBarShown(); }, 5));
        Tap(Paint()->_paintBottleInputs.at(bottle)->object);
        ASSERT_TRUE(WaitUntil([this] { return Paint()->IsSketching(); }, 3));
        const Vec2 egg = Paint()->_backEgg->object->Position();
        finger.Down(ToScreen(egg + Vec2(-160, -200)));
        // The finger sweeps the egg in a zigzag: row 0 ends at (170, -200), row 1 at (-170, -164),
        // and row 11 would end at (-170, 196). It stops early once the sketch book takes no more
        // touches.
        for (int row = 0; row < 12 && Paint()->_sketchBook->IsTouchEnabled(); ++row) {
            finger.MoveTo(ToScreen(egg + Vec2(row % 2 ? -170 : 170, -200 + 36 * row)), 0.3);
        }
        finger.Up();
    }
    void BuildUpToTheGarden() {
        WaitForStage(Stage::Egg);
        StickOnSpot(Stage::Egg, 0, 0);
        StickOnSpot(Stage::Egg, 1, 1);
        // The painting follows the egg's stickers without a WaitForStage, since PaintWith does its
        // own waiting for the paint bar.
        PaintWith(1);
        WaitForStage(Stage::Pillar);
        StickOnSpot(Stage::Pillar, 2, 0);
        WaitForStage(Stage::Window);
        StickOnSpot(Stage::Window, 0, 0);
        StickOnSpot(Stage::Window, 1, 1);
        WaitForStage(Stage::Door);
        StickOnSpot(Stage::Door, 1, 0);
        WaitForStage(Stage::Garden);
    }

    Ref<MussaurusGame3> game;
    int clears = 0;
};

TEST_F(HouseTest, EachStageShowsTheChoicesBeforeItAndTheButtonFinishesTheHouse) {
    BuildUpToTheGarden();
    const auto& data = *game->_gameData;
    EXPECT_EQ(data.selectedEggColorSprite, Paint()->_colorEggs[1]);
    EXPECT_EQ(data.selectedPillarSprite, Bar(Stage::Pillar)->_stickers[2]->endSprite);
    EXPECT_EQ(data.selectedWindow2Sprite, Bar(Stage::Window)->_stickers[1]->endSprite);
    EXPECT_EQ(data.selectedDoorSprite, Bar(Stage::Door)->_stickers[1]->endSprite);
    EXPECT_EQ(Garden()->_window2SRr->sprite, data.selectedWindow2Sprite) << "the garden shows the whole house";
    EXPECT_FALSE(game->_smokeSpine->object->IsActive()) << "the chimney's smoke stops at the garden";

    Stick(Stage::Garden, 0, Yard(-200));
    Stick(Stage::Garden, 2, Yard(0));
    EXPECT_FALSE(game->IsFinishShown());
    // Sticker 0 is used a second time: a garden sticker can be planted more than once, and the
    // third plant brings the button.
    Stick(Stage::Garden, 0, Yard(200));
    EXPECT_TRUE(game->IsFinishShown());
    Wait(0.5);
    Tap(game->_finishBtn->object);
    EXPECT_TRUE(game->WasFinishPressed());
    EXPECT_FALSE(Bar(Stage::Garden)->Touchable());
    Stick(Stage::Garden, 1, Yard(100));
    EXPECT_EQ(Bar(Stage::Garden)->SuccessCount(), 3) << "no sticker after the button";

    ASSERT_TRUE(WaitForTrace("house#narr_made_house", 8));
    EXPECT_EQ(Garden()->_backGroundSRr->sprite, Garden()->_compeleteHouseBg);
    EXPECT_EQ(Garden()->_doorSRr->sprite, data.selectedDoorSprite);
    EXPECT_EQ(Garden()->_completeHouseTr->AsObject()->Find("planted")->ChildCount(), 3);
    EXPECT_TRUE(WaitUntil([this] { return clears > 0; }, 10));
    EXPECT_TRUE(game->fireworkEffect->IsActive());
    EXPECT_EQ(CountTraced("sound", "house#noTouch"), 0);
    // A second clear would show up in this extra second.
    Wait(1);
    EXPECT_EQ(clears, 1);
}

TEST_F(HouseTest, EveryGardenStickerAlsoFinishesAndTheButtonThenDoesNothing) {
    BuildUpToTheGarden();
    // Stickers 0, 1, 2, 3, 0 and 1 land 120 apart, from -300 to 300, and the sixth ends play
    // without the button.
    for (int i = 0; i < 6; ++i) Stick(Stage::Garden, i % 4, Yard(-300 + 120 * i));
    EXPECT_FALSE(game->IsPlaying());
    Tap(game->_finishBtn->object);
    EXPECT_FALSE(game->WasFinishPressed());
    EXPECT_TRUE(WaitUntil([this] { return clears > 0; }, 12));
}

TEST_F(HouseTest, TheCurtainDarkensOverItsWholeTime) {
    BuildUpToTheGarden();
    for (int i = 0; i < 6; ++i) Stick(Stage::Garden, i % 4, Yard(-300 + 120 * i));
    const Ref<SpriteView> curtain = Garden()->_fadeInOutSRr;
    ASSERT_TRUE(WaitUntil([&] { return curtain->object->IsActive(); }, 5));
    // Halfway through a darkening of 1.5 s the alpha is 0.5. The next reading, at 1.55 s, is 0.05
    // s into the clearing, where 1 - 0.05 / 0.75 gives about 0.93; the last, at 2.3 s, is past the
    // end at 2.25 s.
    Wait(0.75);
    EXPECT_NEAR(curtain->Alpha(), 0.5f, 0.05f);
    Wait(0.8);
    EXPECT_NEAR(curtain->Alpha(), 0.9f, 0.1f) << "it clears over 0.75 s";
    Wait(0.75);
    EXPECT_NEAR(curtain->Alpha(), 0, 0.01f);
}

TEST_F(HouseTest, IdleItPromptsWithTheBarsWaveAndNoHintComesBeforeABottleIsPicked) {
    WaitForStage(Stage::Egg);
    Wait(6.2);
    EXPECT_TRUE(game->_mus->Victory);
    EXPECT_TRUE(Bar(Stage::Egg)->IsWaving());
    EXPECT_TRUE(game->dragHint->IsActive()) << "a hand shows a sticker's way to its place";
    EXPECT_EQ(CountTraced("sound", "house#noTouch"), 1);
    // Touching down is enough to end the prompt; the sticker hasn't been moved or dropped yet.
    finger.Down(ToScreen(Bar(Stage::Egg)->_stickers[0]->object->Position()));
    EXPECT_FALSE(Bar(Stage::Egg)->IsWaving());
    EXPECT_FALSE(game->dragHint->IsActive());
    EXPECT_FALSE(game->_mus->Victory);
    finger.Up();

    StickOnSpot(Stage::Egg, 0, 0);
    StickOnSpot(Stage::Egg, 1, 1);
    ASSERT_TRUE(WaitUntil([this] { return Paint()->IsBarShown(); }, 6));
    // This is longer than the 6.2 s that brought the prompt in the egg stage, so the silence comes
    // from the bottle not being picked, not from too short a wait.
    Wait(10);
    EXPECT_EQ(CountTraced("sound", "house#noTouch"), 1) << "not before a bottle is picked";
    Tap(Paint()->_paintBottleInputs.at(0)->object);
    Wait(6.5);
    EXPECT_TRUE(Paint()->_dragArrow->IsActive()) << "the arrow shows the way to the egg";
    EXPECT_EQ(CountTraced("sound", "house#noTouch"), 2);
}

}  // namespace
