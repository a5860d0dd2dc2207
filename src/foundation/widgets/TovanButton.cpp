/*
 * Turns pointer and mouse events into a pressed or normal look. Each event sets a flag through
 * Note, which derives the state from both flags, starts the scale tween and fires the click, while
 * drags go on to a handler above.
 */
#include "foundation/widgets/TovanButton.h"

#include "engine/tween/Animate.h"
#include "foundation/sound/SoundController.h"

namespace Tovan {

void TovanButton::Awake() {
    _originScale = object->LocalScale();
    // The search starts at the parent because the button is a DragHandler too.
    if (object->Parent()) ScrollRectParent = object->Parent()->GetComponentInParent<DragHandler>();
}

void TovanButton::Note(bool& flag, bool value) {
    using enum SelectionState;
    flag = value;
    const bool isPressedNow = _isPressed && _onHover;
    if (isPressedNow && playClickSound) SoundController::PlayCommonSound(CommonSound::eff_btn);

    const SelectionState before = std::exchange(_curState, !interactable ? Disabled : isPressedNow ? Pressed : Normal);
    if (_curState == before || _curState == Disabled) return;
    Animate(object).Scale(_originScale * (_curState == Pressed ? pressedScale : 1)).Over(duration);
    // Sliding off while pressed clears the hover flag first, so that way out of Pressed is no
    // click.
    if (before == Pressed && _onHover) onClick();
}

void TovanButton::Forward(void (DragHandler::*step)(const PointerEventData&), const PointerEventData& event) const {
    if (ScrollRectParent) ((*ScrollRectParent).*step)(event);
}

}  // namespace Tovan
