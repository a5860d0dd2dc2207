/*
 * Shows the parent gate from its packaged scene and checks what opens it, what closes it and what
 * its instruction says. Success is counted through the onSuccess listener, while the object's
 * active state tells whether the gate is still showing.
 */
#include <set>

#include "engine/graphics/Text.h"
#include "engine/ui/Slider.h"
#include "foundation/util/Util.h"
#include "module/privacy/ParentGate.h"
#include "playtest/fixture/GameTest.h"

using namespace Tovan;

namespace {

class ParentGateTest : public GameTest {
protected:
    ParentGateTest() {
        LoadScene("- {name: camera, position: [640, 360], Camera: {}}\n- use: module/parent-gate\n");
        gate = Find<ParentGate>("parent-gate");
        gate->onSuccess.Listen(gate, [this] { ++passes; });
    }

    void Show() {
        gate->object->SetActive(true);
        Step();
    }

    /// Holds a finger `offset` from the named button's middle for so many seconds.
    void Hold(Vec2 offset, double seconds) {
        // The finger is still down when this returns, so the caller lifts it before the next hold.
        finger.Down(ToScreen(gate->TargetButton()->Position() + offset));
        Wait(seconds);
    }

    float Gauge() { return Find<Slider>("gauge")->Value(); }

    Ref<ParentGate> gate;
    int passes = 0;
};

TEST_F(ParentGateTest, AHoldOfTwoSecondsOnTheNamedButtonPassesOnce) {
    Show();
    // The offset is 50 units long, as in the passing hold further down, so the missing 0.1 seconds
    // is what fails this one.
    Hold({30, 40}, 1.9);
    finger.Up();
    EXPECT_EQ(Gauge(), 0);
    EXPECT_EQ(passes, 0);

    Hold({30, 41}, 2.5);
    finger.Up();
    EXPECT_EQ(passes, 0) << "51 units from the middle";

    Hold({50, 0}, 2.5);
    // Checked before the finger lifts: the gate passes and hides itself while the button is still
    // held.
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(gate->object->IsActive());
    finger.Up();
}

TEST_F(ParentGateTest, ATapBesideThePanelClosesItWithoutPassing) {
    Show();
    Tap(Vec2(80, 80));
    EXPECT_FALSE(gate->object->IsActive());
    EXPECT_EQ(passes, 0);
}

TEST_F(ParentGateTest, EachShowingNamesAColourInTheLanguageOfTheGame) {
    std::set<std::string> named;
    for (int showing = 0; showing < 30; ++showing) {
        Util::instance()->SetLanguage(showing % 2 ? "Korean" : "English");
        Show();
        named.insert(Find<Text>("instruction")->text);
        gate->object->SetActive(false);
    }
    EXPECT_THAT(named, Contains("부모님 확인을 위해서\n<color=#FF2841>빨간색</color> 버튼을 2초간 눌러주세요."));
    EXPECT_THAT(named, Contains("Press the <color=#6DAF1A>Green</color> Button for\n2 seconds to disable Kids Lock."));
    // The set drops repeats, so 30 showings, 15 in each language, come down to six texts.
    EXPECT_THAT(named, SizeIs(6));
}

}  // namespace
