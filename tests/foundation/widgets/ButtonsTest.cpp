/*
 * Presses several kinds of buttons and touch detectors with a simulated finger and checks their
 * clicks, scale and sounds. The CustomButton tests share a scene whose camera stands 1000 to the
 * right of the usual place, with the button in front of it, so that screen and world positions
 * differ. The widget tests after them load a scene of their own each time.
 */
#include "foundation/util/Util.h"
#include "foundation/widgets/ButtonController.h"
#include "foundation/widgets/ColldierTouchDetector.h"
#include "foundation/widgets/CustomButton.h"
#include "foundation/widgets/TovanButton.h"
#include "foundation/widgets/UpdateSpriteByLanguage.h"
#include "support/EngineTest.h"

using namespace Tovan;

namespace {

// The middle of the screen, where the button under test appears; OFF is well clear of it.
constexpr Vec2 ON{640, 360};
constexpr Vec2 OFF{100, 100};

class CustomButtonTest : public EngineTest {
protected:
    CustomButtonTest() {
        LoadScene(R"(
- {name: camera, position: [1640, 360], Camera: {}}
- {name: fades, FadeObjParent: {}}
- {use: common/button, position: [1640, 360]}
)");
        button = Find<CustomButton>("button");
        button->onRectInTouchClick.Listen(button, [this] { ++clicks; });
    }

    float Scale() const { return button->object->LocalScale().x; }

    Ref<CustomButton> button;
    int clicks = 0;
};

TEST_F(CustomButtonTest, SoundsAndShrinksOnThePressAndSpringsBackWithTheClick) {
    // The touch area reaches further out than the visible picture.
    finger.Down(ON + Vec2(60, 0));  // beside the picture
    Step();
    EXPECT_THAT(Traced("sound"), ElementsAre(HasSubstr("eff_btn")));
    EXPECT_EQ(Scale(), 0.9f);
    EXPECT_EQ(clicks, 0);
    finger.Up();
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(Scale(), 1);

    // Pressed while the spring back is still running. If that were not stopped, it would have
    // brought the scale to 1 within the half second.
    finger.Down(ON);
    Wait(0.5);
    EXPECT_EQ(Scale(), 0.9f) << "a new press ends the spring";
    finger.Up();
    Wait(0.3);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(CustomButtonTest, APressAtTheVeryEdgeOfTheTouchAreaStillClicks) {
    // The area ends between 67 and 72 from the centre. Shrunk to 0.9 with the button it would end
    // before 65, so the release at 67 has to be judged by the full size.
    Tap(ON + Vec2(67, 0));
    EXPECT_EQ(clicks, 1);
    Wait(0.5);
    Tap(ON + Vec2(72, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CustomButtonTest, APressThatComesToNothingLeavesItAtFullSize) {
    const std::function<void()> mishaps[] = {
        [this] { finger.MoveTo(OFF); },
        [this] { VisitBackground(1); },
        [] { CustomButton::SetEnable(false); },
    };
    for (const auto& mishap : mishaps) {
        finger.Down(ON);
        mishap();
        finger.Up();
        // Read without waiting: a cancelled press goes back at once, with no spring.
        EXPECT_EQ(Scale(), 1);
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(CustomButtonTest, IgnoresPressesDuringAFade) {
    Util::instance()->FadeOut(1);
    finger.Down(ON);
    EXPECT_EQ(Scale(), 1);
    finger.Up();
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(Traced("sound"), IsEmpty());
}

TEST_F(CustomButtonTest, AnswersInAPauseThatHoldsAFadeStill) {
    // As when the back key opens the pause popup in the frame in which the ending's fade begins.
    const Ref<Util> util = Util::instance();
    // Pausing first holds the fade at its start. A fade that cannot move must not block the
    // buttons, or a popup opened in the pause could not be closed.
    util->PauseAll();
    util->FadeOut(1);
    Wait(0.5);
    Tap(ON);
    EXPECT_EQ(clicks, 1);
    util->ResumeAll();
    EXPECT_TRUE(util->isFading());
}

TEST_F(CustomButtonTest, ClicksWithoutScalingIfAsked) {
    button->isNoSmoothAnimation = true;
    Tap(ON);
    EXPECT_EQ(Scale(), 1);

    button->isNoScaleChange = true;
    // The button has to keep this scale of its own and not be set back to 1 by the tap.
    button->object->SetLocalScale(2);
    Tap(ON);
    EXPECT_EQ(Scale(), 2);
    EXPECT_EQ(clicks, 2);
}

using WidgetTest = EngineTest;

TEST_F(WidgetTest, TovanButtonClicksOnAReleaseOverItsGraphicOrCollider) {
    // The same steps run once with a UI graphic as the touch area and once with a collider.
    for (const std::string area : {"Image: {}, RectTransform: {size: [50, 50]}", "BoxCollider: {}"}) {
        LoadScene("- {name: button, position: [640, 360], scale: [2, 2], Tovan.TovanButton: {}, " + area + "}");
        const auto button = Find<Tovan::TovanButton>("button");
        int clicks = 0;
        button->onClick = {button, [&] { ++clicks; }};
        const auto settledScale = [&] {
            Wait(0.2);
            return button->object->LocalScale().x;
        };

        finger.Down(ON);
        // The press enlarges by a tenth of the button's own scale: 2 * 1.1 = 2.2.
        EXPECT_FLOAT_EQ(settledScale(), 2.2f);
        finger.MoveTo(OFF);
        EXPECT_EQ(settledScale(), 2);
        // Leaving does not cancel the press: back over the button, the release still clicks.
        finger.MoveTo(ON);
        EXPECT_EQ(clicks, 0);
        finger.Up();
        EXPECT_EQ(settledScale(), 2);
        EXPECT_EQ(clicks, 1) << area;

        button->interactable = false;
        finger.Down(ON);
        EXPECT_EQ(settledScale(), 2);
        finger.Up();
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(WidgetTest, AColliderDetectorNeedsItsSwitchAndYieldsToTheUi) {
    LoadScene(R"(
- {name: thing, position: [640, 360], BoxCollider: {size: [400, 400]}, ColldierTouchDetector: {}}
- {name: control, position: [740, 360], Image: {}, RectTransform: {size: [50, 50]}, ButtonController: {}}
)");
    const auto detector = Find<ColldierTouchDetector>("thing");
    const auto control = Find<ButtonController>("control");
    std::string heard;
    detector->onMouseDown.Listen(detector, [&] { heard += "d"; });
    detector->onMouseUp.Listen(detector, [&] { heard += "u"; });
    control->onPointerDown = {control, [&] { heard += "D"; }};
    control->onPointerUp = {control, [&] { heard += "U"; }};

    // The switch is still off, so this tap leaves nothing in `heard`.
    Tap(ON);
    detector->SetTouchEnable(true);
    // The control at 740 lies within the collider, which spans 440 to 840, but only the control
    // hears the tap.
    Tap(control->object);
    Tap(ON);
    EXPECT_EQ(heard, "DUdu");
}

TEST_F(WidgetTest, APictureFollowsTheLanguageEachTimeItIsShown) {
    LoadScene(R"(
- name: sign
  Image: {}
  UpdateSpriteByLanguage: {imgage: ., korSpr: common/controls#home, engSpr: common/controls#play}
)");
    for (const auto& [language, sprite] : {std::pair{"English", "play"}, {"Korean", "home"}}) {
        // The language changes while the sign is hidden, so the right picture must come from
        // showing it again.
        Find("sign")->SetActive(false);
        Util::instance()->SetLanguage(language);
        Find("sign")->SetActive(true);
        EXPECT_EQ(Find<Image>("sign")->sprite->Name(), sprite);
    }
}

}  // namespace
