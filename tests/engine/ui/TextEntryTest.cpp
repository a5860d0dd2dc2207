/*
 * Drives the controls that take text, choices and scrolling through taps, keys and wheel events,
 * then reads back their state. Each scene hangs below an object named canvas, and the helpers look
 * up paths from there, so a scene without it breaks them. Listeners store what the controls report
 * in local vectors, which shows how often an event was raised as well as its value.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"

namespace {

class TextEntryTest : public EngineTest {
protected:
    /// Below the canvas that every scene here has.
    static Ref<SceneObject> At(std::string_view path) { return Find("canvas")->Find(path); }
    template <class T>
    static Ref<T> Get(std::string_view path) {
        // The object must exist, since the result of the lookup is used unchecked.
        return At(path)->GetComponent<T>();
    }
};

// The second field names no placeholder, caret or limit, so the scene also covers a field with
// only its text.
constexpr std::string_view TWO_FIELDS = R"(
- name: canvas
  Canvas: {}
  children:
    - name: first
      position: [300, 500]
      Image: {}
      RectTransform: {size: [200, 60]}
      InputField: {textComponent: ./text, placeholder: ./hint, caret: ./caret, characterLimit: 4}
      children:
        - {name: text, Text: {alignment: MiddleLeft}, RectTransform: {size: [180, 50]}}
        - {name: hint, Text: {text: "number"}, RectTransform: {size: [180, 50]}}
        - {name: caret, Image: {raycastTarget: false}, RectTransform: {size: [3, 40]}}
    - name: second
      position: [300, 300]
      Image: {}
      RectTransform: {size: [200, 60]}
      InputField: {textComponent: ./text}
      children:
        - {name: text, Text: {}, RectTransform: {size: [180, 50]}}
)";

TEST_F(TextEntryTest, AFieldTakesLettersOnlyWhileItHasTheFocus) {
    LoadScene(TWO_FIELDS);
    const auto first = Get<InputField>("first");
    const auto second = Get<InputField>("second");
    std::vector<std::string> ended;
    first->onEndEdit.Listen(first, [&](const std::string& text) { ended.push_back(text); });

    // No field has the focus yet, so the key must reach neither the text nor the hint.
    TypeText(U"9");
    EXPECT_EQ(first->GetText(), "");
    EXPECT_TRUE(At("first/hint")->IsActiveSelf());

    Tap(Find("first"));
    EXPECT_TRUE(first->IsFocused());
    EXPECT_TRUE(Input::IsTextInputEnabled());
    // The hint goes as soon as the field is focused, while the text is still empty.
    EXPECT_FALSE(At("first/hint")->IsActiveSelf());
    // The limit counts letters, not bytes; Backspace takes a whole letter.
    TypeText(U"1.웨나5");
    EXPECT_EQ(first->GetText(), "1.웨나");
    PressKey(Key::Backspace);
    EXPECT_EQ(first->GetText(), "1.웨");

    // Moving the focus ends the edit of the first field, which reports its final text once.
    Tap(Find("second"));
    EXPECT_FALSE(first->IsFocused());
    EXPECT_TRUE(second->IsFocused());
    EXPECT_THAT(ended, testing::ElementsAre("1.웨"));
    TypeText(U"7");
    // Return ends the edit without handing the focus on, so no field is left focused and text
    // input is switched off.
    PressKey(Key::Return);
    EXPECT_EQ(second->GetText(), "7");
    EXPECT_EQ(first->GetText(), "1.웨");
    EXPECT_FALSE(InputField::Focused());
    EXPECT_FALSE(Input::IsTextInputEnabled());

    // Focus given by code is lost like any other when a tap lands outside the fields.
    first->ActivateInputField();
    Tap({1000, 100});  // on nothing
    EXPECT_FALSE(first->IsFocused());
}

TEST_F(TextEntryTest, ADropdownShowsTheChosenOptionAndOffersAllInItsList) {
    LoadScene(R"(
- name: canvas
  Canvas: {}
  children:
    - name: choice
      position: [300, 500]
      Image: {}
      RectTransform: {size: [200, 60]}
      Dropdown:
        captionText: ./label
        captionImage: ./picture
        list: ./list
        item: ./list/item
        options: [{text: "투발로", image: "common/controls#play"}, {text: "웨나", image: "common/controls#home"}]
      children:
        - {name: label, Text: {}, RectTransform: {size: [120, 50]}}
        - {name: picture, position: [80, 0], Image: {}, RectTransform: {size: 40}}
        - name: list
          children:
            - name: item
              position: [0, -60]
              Image: {}
              RectTransform: {size: [200, 60]}
              Button: {}
              children:
                - {name: text, Text: {}, RectTransform: {size: [120, 50]}}
                - {name: image, Image: {}, RectTransform: {size: 40}}
)");
    // The list holds one template item. Opening the dropdown fills the list with an item for each
    // option, named after the option's text, which is why the paths below contain those texts.
    const auto choice = Get<Dropdown>("choice");
    std::vector<int> chosen;
    choice->onValueChanged.Listen(choice, [&](int index) { chosen.push_back(index); });
    Step();
    EXPECT_EQ(Get<Text>("choice/label")->text, "투발로");
    EXPECT_EQ(Get<Image>("choice/picture")->sprite, choice->options[0].image);
    EXPECT_FALSE(choice->IsExpanded());

    Tap(Find("choice"));
    // The test stops here if the list did not open, as the next lines use the items in it.
    ASSERT_TRUE(choice->IsExpanded());
    const Ref<SceneObject> second = At("choice/list/웨나");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Find("text")->GetComponent<Text>()->text, "웨나");
    // World y runs upwards, so the later option lies lower.
    EXPECT_LT(second->Position().y, At("choice/list/투발로")->Position().y);

    Tap(second);
    EXPECT_FALSE(choice->IsExpanded());
    EXPECT_EQ(choice->Value(), 1);
    // Opening the list reported nothing; only the choice did, with the option's index counted from
    // 0.
    EXPECT_THAT(chosen, testing::ElementsAre(1));
    EXPECT_EQ(Get<Text>("choice/label")->text, "웨나");
    EXPECT_EQ(Get<Image>("choice/picture")->sprite, choice->options[1].image);
    // The items are looked for only after another frame; the list counts as closed straight after
    // the tap.
    Step();
    EXPECT_FALSE(At("choice/list/웨나"));  // the shown items go with the list
}

TEST_F(TextEntryTest, AScrollAreaKeepsItsContentBetweenTopAndBottom) {
    LoadScene(R"(
- name: canvas
  Canvas: {}
  children:
    - name: view
      position: [640, 300]
      Image: {}
      RectTransform: {size: [400, 300]}
      ScrollRect: {content: ./content}
      children:
        - {name: content, position: [0, -350], RectTransform: {size: [400, 1000]}}
)");
    const auto view = Get<ScrollRect>("view");
    // Its top starts level with the viewport's, at 450.
    view->ScrollBy(-50);
    EXPECT_FLOAT_EQ(view->ScrolledBy(), 0);
    view->ScrollBy(300);
    EXPECT_FLOAT_EQ(view->ScrolledBy(), 300);
    // The furthest scroll is the content's height less the viewport's: 1000 - 300 = 700. Anything
    // beyond is cut off there, as a scroll above the top is cut off at 0.
    view->ScrollBy(5000);
    EXPECT_FLOAT_EQ(view->ScrolledBy(), 700);

    // The wheel event carries no position, so the mouse is first moved over the view.
    InputSystem::Get().Push(InputEvent::MouseMove(ToScreen({640, 300})));
    InputSystem::Get().Push(InputEvent::Wheel(2));
    Step(2);
    // Turning the wheel by a positive amount scrolls back towards the top. The sum holds only
    // while two notches come to no more than 700.
    EXPECT_FLOAT_EQ(view->ScrolledBy(), 700 - 2 * view->scrollSensitivity);
    view->ScrollToTop();
    EXPECT_FLOAT_EQ(view->ScrolledBy(), 0);

    RectTransform::Of(At("view/content"))->SetSize({400, 100});
    view->ScrollBy(200);
    EXPECT_FLOAT_EQ(view->ScrolledBy(), 0);  // one that fits stays at the top
}

}  // namespace
