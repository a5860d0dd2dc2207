/*
 * Feeds made-up finger and mouse events to the input system and checks what the UI makes of them:
 * which object is hit, which handlers hear it and in what order, and how buttons, toggles and
 * sliders react. Two small components write each callback they get into a string, so a whole
 * gesture can be compared as one line of text. Since every event gets a frame of its own, the
 * state read after a gesture is that of the frame which handled its last event.
 */
#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace {

using E = InputEvent;

class PressLog : public Component, public PointerHandler {
public:
    void OnPointerEnter(const PointerEventData&) override { text += "enter "; }
    void OnPointerDown(const PointerEventData&) override { text += "down "; }
    void OnPointerUp(const PointerEventData&) override { text += "up "; }
    void OnPointerClick(const PointerEventData&) override { text += "click "; }
    void OnPointerExit(const PointerEventData&) override { text += "exit "; }

    std::string text;

    COMPONENT(PressLog)
};

class DragLog : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEventData&) override { text += "begin "; }
    // Logs the movement since the previous event, not since the press, so the tests can tell the
    // two apart.
    void OnDrag(const PointerEventData& pointer) override { text += fmt::format("drag {} ", pointer.delta.x); }
    void OnEndDrag(const PointerEventData&) override { text += "end "; }

    std::string text;

    COMPONENT(DragLog)
};

class PointerEventsTest : public EngineTest {
protected:
    /// One a frame. The tests stay on the screen's middle line, where y is the same up and down.
    void Play(const std::vector<InputEvent>& events) {
        for (const InputEvent& event : events) {
            InputSystem::Get().Push(event);
            Step();
        }
    }
    void Click(float x) { Play({E::FingerDown(1, {x, 360}), E::FingerUp(1, {x, 360})}); }
};

TEST_F(PointerEventsTest, AControlHearsEachGestureOnItsChildGraphicFromStartToEnd) {
    LoadScene(R"(
- name: control
  position: [200, 360]
  PressLog: {}
  children:
    - {name: picture, Image: {raycastPadding: 20}, RectTransform: {size: 100}}
)");
    // The picture reaches x 250 and its padding of 20 widens the touch area to 270, so 265 hits
    // only thanks to the padding and 275 misses.
    const Vec2 on{265, 360}, off{275, 360};
    // A click needs the press and the release on the control, but leaving in between does no harm.
    // A press that began elsewhere gives enter and exit only. While one finger holds the control,
    // a second adds just its own enter and exit. The mouse stays entered after its release until
    // it moves off, and its right button is not heard.
    const struct {
        const char* name;
        std::vector<InputEvent> events;
        const char* heard;
    } cases[] = {
        {"tap", {E::FingerDown(1, on), E::FingerUp(1, on)}, "enter down up click exit "},
        {"miss", {E::FingerDown(1, off), E::FingerUp(1, off)}, ""},
        {"slide off", {E::FingerDown(1, on), E::FingerUp(1, off)}, "enter down exit up "},
        {"slide on", {E::FingerDown(1, off), E::FingerUp(1, on)}, "enter exit "},
        {"off and back",
         {E::FingerDown(1, on), E::FingerMove(1, off), E::FingerUp(1, on)},
         "enter down exit enter up click exit "},
        {"cancelled", {E::FingerDown(1, on), E::FingerCancel(1)}, "enter down up exit "},
        {"two fingers",
         {E::FingerDown(1, on), E::FingerDown(2, on), E::FingerUp(2, on), E::FingerUp(1, on)},
         "enter down enter exit up click exit "},
        {"mouse",
         {E::MouseMove(on), E::MouseDown(MouseButton::Left, on), E::MouseUp(MouseButton::Left, on),
          E::MouseDown(MouseButton::Right, on), E::MouseUp(MouseButton::Right, on), E::MouseMove(off)},
         "enter down up click exit "},
    };
    for (const auto& c : cases) {
        Play(c.events);
        // Taking the text out empties the log, so each case starts clean although all share one
        // control.
        EXPECT_EQ(std::exchange(Find<PressLog>("control")->text, ""), c.heard) << c.name;
    }

    // Going to the background with a finger down ends the press as a cancel does: up and exit, but
    // no click.
    Play({E::FingerDown(1, on)});
    engine->SetInBackground(true);
    engine->SetInBackground(false);
    Step();
    EXPECT_EQ(Find<PressLog>("control")->text, "enter down up exit ");
}

TEST_F(PointerEventsTest, TheFrontGraphicThatTakesRaycastsBlocksEvenWhenInvisible) {
    LoadScene(R"(
- name: lock
  Canvas: {order: 5}
  Image: {color: [1, 1, 1, 0]}
- name: menu
  Canvas: {}
  children:
    - {name: button, position: [200, 360], Image: {order: 9}, RectTransform: {size: 100}}
    - {name: glow, position: [200, 360], Image: {order: 10, raycastTarget: false}, RectTransform: {size: 100}}
)");
    // The canvas order decides before the image order: the lock on canvas 5 wins over the button,
    // whose 9 counts only within its own canvas. Zero alpha does not let the ray through.
    EXPECT_EQ(Ui::Raycast({200, 360}), Find("lock"));
    Find("lock")->SetActive(false);
    // The glow lies in front of the button but is no raycast target, so the ray passes it.
    EXPECT_EQ(Ui::Raycast({200, 360}), Find("button"));
    Find("button")->SetLocalScale(0);
    EXPECT_FALSE(Ui::Raycast({200, 360}));
}

TEST_F(PointerEventsTest, AClickThatClosesThePopupStillCountsAsOverTheUiForFingerAndMouse) {
    LoadScene("- {name: popup, Canvas: {}, Image: {}, Button: {onClick: {call: SetActive, with: false}}}");
    const Vec2 at{200, 360};
    for (const auto& click : {std::vector{E::FingerDown(5, at), E::FingerUp(5, at)},
                              std::vector{E::MouseDown(MouseButton::Left, at), E::MouseUp(MouseButton::Left, at)}}) {
        // The click of the round before switched the popup off, so it has to be shown again.
        Find("popup")->SetActive(true);
        Play(click);
        EXPECT_FALSE(Find("popup")->IsActive());
        EXPECT_TRUE(Input::PointerWentUp());
        // The popup is already inactive here, so the answer must come from what was hit when the
        // event was handled, not from a new raycast. It holds for the rest of that frame and is
        // gone after the next step. The finger has id 5 yet is found under 0, so the argument is
        // not the event's id.
        EXPECT_TRUE(Ui::IsPointerOver(0) && Ui::IsPointerOver(-1) && Ui::IsPointerOver());
        Step();
        EXPECT_FALSE(Ui::IsPointerOver(0));
    }
}

TEST_F(PointerEventsTest, ADragOfTheParentTakesThePressFromItsChild) {
    LoadScene(R"(
- name: list
  DragLog: {}
  children:
    - {name: cell, Canvas: {}, Image: {}, PressLog: {}}
)");
    // The move of 5 is too short to start a drag; the one to 220 starts it and reports 15, counted
    // from 205. The repeated 220 moves nothing and is not reported, and the release at 223 gives a
    // last drag of 3 before the end.
    Play({E::FingerDown(1, {200, 360}), E::FingerMove(1, {205, 360}), E::FingerMove(1, {220, 360}),
          E::FingerMove(1, {220, 360}), E::FingerUp(1, {223, 360})});
    EXPECT_EQ(Find<DragLog>("list")->text, "begin drag 15 drag 3 end ");
    // The cell gets its up without a click, although the finger is lifted over it.
    EXPECT_EQ(Find<PressLog>("cell")->text, "enter down up exit ");
}

TEST_F(PointerEventsTest, TogglesOfAGroupTakeTurnsAndOneThatIsOffDutyIgnoresClicks) {
    LoadScene(R"(
- name: pens
  ToggleGroup: {}
  children:
    - {name: a, position: [100, 360], Image: {}, RectTransform: {size: 90}, Toggle: {group: .., isOn: true}}
    - name: b
      position: [200, 360]
      Image: {}
      RectTransform: {size: 90}
      Toggle: {group: .., graphic: ./mark, interactable: false}
      children: [{name: mark, Image: {}}]
)");
    const Ref<Toggle> a = Find<Toggle>("a"), b = Find<Toggle>("b");
    std::vector<bool> changes;
    a->onValueChanged.Listen(a, [&](bool isOn) { changes.push_back(isOn); });
    // The first click lands on the toggle that is already on, which must stay on and report
    // nothing; the second lands on one that is not interactable.
    Click(100);
    Click(200);
    EXPECT_EQ(a->group->ActiveToggle(), a);
    EXPECT_FALSE(b->graphic->IsEnabled());

    b->SetInteractable(true);
    Click(200);
    EXPECT_EQ(a->group->ActiveToggle(), b);
    EXPECT_TRUE(b->graphic->IsEnabled());
    // Only the loss of the turn to b was reported, so the earlier click on a raised no event.
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(PointerEventsTest, ASliderClampsAndFollowsAFingerOnlyIfAskedTo) {
    LoadScene(R"(
- name: gauge
  position: [300, 360]
  scale: 2
  Slider: {minValue: 10, maxValue: 20, fill: ., handle: ./knob}
  Image: {type: Sliced}
  RectTransform: {size: [200, 40]}
  children: [{name: knob}]
)");
    const Ref<Slider> gauge = Find<Slider>("gauge");
    // At scale 2 the gauge spans x 100 to 500, so a click at 200 would mean 12.5. The value stays
    // at the minimum because a slider loaded without the interactable setting ignores fingers.
    Click(200);
    EXPECT_EQ(gauge->Value(), 10);
    gauge->SetValue(25);
    EXPECT_EQ(gauge->Value(), 20);

    gauge->SetInteractable(true);
    // The finger is still down when the value is read: x 200 is a quarter of the way, so 10 + 0.25
    // * 10 = 12.5. The knob is placed in world units, under the finger.
    Play({E::FingerDown(1, {450, 360}), E::FingerMove(1, {200, 360})});
    EXPECT_EQ(gauge->Value(), 12.5f);
    EXPECT_EQ(gauge->fill->FillAmount(), 0.25f);
    EXPECT_EQ(Find("knob")->Position(), Vec2(200, 360));
}

}  // namespace
