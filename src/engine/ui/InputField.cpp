/*
 * Edits the text held by `textComponent` while this field has the UI system's keyboard focus. A
 * click takes the focus, and Update() then reads the keyboard until Return, a press elsewhere or
 * disabling gives it up. Typing and erasing both go through SetText(), which applies the limit and
 * reports changes, and Show() brings the placeholder and caret up to date.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"

namespace {

/// Seconds that the caret shows, and then that it hides.
constexpr double CARET_BLINK = 0.5;

bool IsContinuation(char byte) {
    // In UTF-8, each byte of a letter after its first has 10 as its top bits.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

int LetterCount(const std::string& text) {
    int count = 0;
    for (const char byte : text) count += IsContinuation(byte) ? 0 : 1;
    return count;
}

/// The first `count` letters of UTF-8 text.
std::string FirstLetters(const std::string& text, int count) {
    std::size_t end = 0;
    for (int letter = 0; letter <= count && end < text.size(); ++end) {
        // Stops at the first byte of the letter after the last wanted one, so that no letter is
        // split. Two letters of "aéb" end at byte 3, as é takes two bytes.
        if (!IsContinuation(text[end]) && letter++ == count) break;
    }
    return text.substr(0, end);
}

}  // namespace

void InputField::SetText(const std::string& text) {
    if (!textComponent) return;
    const std::string kept = characterLimit > 0 ? FirstLetters(text, characterLimit) : text;
    // Compared after the cut, so typing beyond the limit raises no event.
    if (kept == textComponent->text) return;
    textComponent->SetText(kept);
    Show();
    onValueChanged(kept);
}

bool InputField::IsFocused() const {
    return UiSystem::Get().keyboardFocus.Get() == this;
}

void InputField::ActivateInputField() {
    if (IsFocused() || !IsInteractable() || !object->IsActive()) return;
    // The other field must finish first: it clears the focus and switches text input off, which
    // would undo the lines below.
    if (const Ref<InputField> other = Focused()) other->DeactivateInputField();
    UiSystem::Get().keyboardFocus = this;
    Input::SetTextInputEnabled(true);
    _focusedAt = Time::RealNow();
    Show();
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    // Cleared before the event, so that a listener may focus a field again, and a second call made
    // from it returns at once.
    UiSystem::Get().keyboardFocus = {};
    Input::SetTextInputEnabled(false);
    Show();
    onEndEdit(GetText());
}

Ref<InputField> InputField::Focused() {
    return UiSystem::Get().keyboardFocus.As<InputField>();
}

void InputField::Update() {
    if (!IsFocused()) return;
    if (Input::PointerWentDown() && _pressedFrame != Time::Frame()) {
        const Ref<SceneObject> hit = Ui::Raycast(Input::PointerPosition());
        if (!hit || !hit->IsChildOf(object)) return DeactivateInputField();
    }
    // Letters come before Return, so that those typed in the same frame are in the text that
    // `onEndEdit` receives.
    if (!Input::TypedText().empty()) Type(Input::TypedText());
    if (Input::KeyWentDown(Key::Backspace)) EraseLastLetter();
    if (Input::KeyWentDown(Key::Return)) return DeactivateInputField();
    Show();
}

void InputField::OnDisable() {
    // Otherwise a disabled field would hold on to the keyboard.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerDown(const PointerEventData& pointer) {
    _pressedFrame = Time::Frame();
    Selectable::OnPointerDown(pointer);
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::Type(const std::string& letters) {
    std::string text = GetText();
    for (const char byte : letters) {
        // Control characters come as keys, if at all.
        if (static_cast<unsigned char>(byte) >= 0x20) text += byte;
    }
    // One call for the whole batch raises at most one event.
    SetText(text);
}

void InputField::EraseLastLetter() {
    const std::string text = GetText();
    if (text.empty()) return;
    // Counts letters and not bytes, so that an é goes as a whole.
    SetText(FirstLetters(text, LetterCount(text) - 1));
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(GetText().empty() && !IsFocused());
    if (!caret) return;
    // Counted from the moment of focusing, so the caret shows at once: lit at 0.3 seconds, hidden
    // at 0.7, lit again at 1.2.
    const bool isLit = std::fmod(Time::RealNow() - _focusedAt, 2 * CARET_BLINK) < CARET_BLINK;
    caret->SetActive(IsFocused() && isLit);
    if (!textComponent || !IsFocused()) return;
    // After the last letter, on the text's middle line.
    const TextLayout& layout = textComponent->Layout();
    const Rect box = textComponent->Box();
    const float x = GetText().empty() ? 0 : layout.origin.x + layout.size.x;
    // Worked out in the text's own space, then taken to the world, so the caret need not share the
    // text's parent.
    caret->SetPosition(textComponent->object->TransformPoint(box.min + Vec2(x + 2, box.Height() / 2)));
}
