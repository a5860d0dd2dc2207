/*
 * Runs the on-screen hints over simulated time and checks what the player would see and hear. The
 * two Inducement types animate a marker between Activate and Deactivate, and a repeated Activate
 * must do no harm. TouchGuide shows an arrow under its own object and plays a sound as the arrow
 * appears.
 */
#include "engine/tween/Tweens.h"
#include "foundation/effects/Inducement.h"
#include "foundation/effects/TouchGuide.h"
#include "foundation/util/Util.h"
#include "support/EngineTest.h"

using namespace Tovan;

namespace {

using HintTest = EngineTest;

TEST_F(HintTest, TheBobbingMarkerBlinksUntilItIsDeactivated) {
    LoadScene(R"(
- name: hint
  Inducement01: {autoDeactive: true, activeTime: 1, deactiveTime: 1}
  children: [{name: marker, SpriteView: {sprite: common/controls#arrow}}]
)");
    const auto hint = Find<Inducement>("hint");
    const auto marker = Find<SpriteView>("marker");
    EXPECT_EQ(marker->Alpha(), 0);

    hint->Activate();
    Wait(0.35);
    hint->Activate();
    // The second Activate came at 0.35 s and must not put the marker back to its starting place.
    EXPECT_NEAR(marker->object->LocalPosition().y, -20, 2);
    Wait(1.15);
    // The waits add up to 1.5, 3.5 and 5.5 s, at which the marker is shown, hidden and shown
    // again.
    EXPECT_EQ(marker->Alpha(), 1);
    Wait(2);
    EXPECT_FALSE(marker->object->IsActive());
    Wait(2);
    EXPECT_EQ(marker->Alpha(), 1);

    // In the middle of a fade-out, which must not switch off the next showing.
    Wait(1);
    hint->Deactivate();
    EXPECT_FALSE(marker->object->IsActive());
    hint->Activate();
    Wait(1.5);
    EXPECT_TRUE(marker->object->IsActive());

    hint->Deactivate();
    Wait(5);
    EXPECT_FALSE(marker->object->IsActive());
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(HintTest, ThePulsingMarkerPulsesUntilItIsDeactivated) {
    LoadScene("[{name: hint, Inducement02: {}, SpriteView: {sprite: common/controls#arrow}}]");
    const auto hint = Find<Inducement>("hint");
    const auto marker = Find<SpriteView>("hint");
    hint->Activate();
    Wait(1);
    hint->Activate();
    Wait(0.25);
    EXPECT_NEAR(marker->Alpha(), 0.75, 0.03);
    hint->Deactivate();
    Wait(0.5);
    // An exact zero half a second later means that the pulse no longer writes the alpha.
    EXPECT_EQ(marker->Alpha(), 0);
}

TEST_F(HintTest, TheArrowSoundsEachTimeItAppearsUntilTheIslandIsLeft) {
    LoadScene(R"(
- name: guide
  TouchGuide: {dragArrowSprite: common/controls#arrow, sound: common/sounds#eff_click, isWithSound: true}
)");
    const auto guide = Find<TouchGuide>("guide");
    guide->DragArrowActive(5, {100, 100}, 90, 0.5f);
    guide->DragArrowActive(5, {200, 100}, 90);
    Wait(2.9);
    // The second call replaced the first, so there is one arrow and not two.
    EXPECT_EQ(guide->object->ChildCount(), 1);
    EXPECT_THAT(Traced("sound"), IsEmpty());
    Wait(4.6);
    EXPECT_THAT(Traced("sound"), SizeIs(3));

    Util::instance()->isEnd = true;
    // Three sounds fell within the last 4.6 s, so four silent seconds are enough to show that
    // isEnd stopped them.
    Wait(4);
    EXPECT_THAT(Traced("sound"), SizeIs(3));

    guide->DragArrowDeactive();
    Step();
    EXPECT_EQ(guide->object->ChildCount(), 0);
}

}  // namespace
