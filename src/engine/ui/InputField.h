#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/Selectable.h"

/// A line that the keyboard writes into while the field has the focus, which one field at a time has. A click gives
/// it the focus; a press anywhere else, Return or disabling the field takes it away.
class InputField : public Selectable {
public:
    /// Shows the field's text, which is the field's value: what it shows is what it holds.
    Ref<Text> textComponent;
    /// Shown while the field is empty.
    Ref<SceneObject> placeholder;
    /// A thin mark after the last letter; it blinks while the field has the focus.
    Ref<SceneObject> caret;
    /// The most letters that it takes; 0 sets no limit.
    int characterLimit = 0;
    /// Raised by every letter typed or erased, and by `SetText`.
    Event<std::string> onValueChanged;
    /// Raised when the field loses the focus.
    Event<std::string> onEndEdit;

    std::string GetText() const { return textComponent ? textComponent->text : ""; }
    /// Cut to `characterLimit` letters.
    void SetText(const std::string& text);
    bool IsFocused() const;
    /// Gives it the focus, taking it from the field that had it.
    void ActivateInputField();
    void DeactivateInputField();
    /// The field that has the focus, if any.
    static Ref<InputField> Focused();

    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerClick(const PointerEventData& pointer) override;

private:
    void Type(const std::string& letters);
    void EraseLastLetter();
    void Show();

    /// The frame in which a press landed on the field, which therefore does not take its focus away.
    int64_t _pressedFrame = -1;
    double _focusedAt = 0;

    COMPONENT(InputField, textComponent, placeholder, caret, characterLimit, onValueChanged, onEndEdit, SetText,
              ActivateInputField, DeactivateInputField)
};
