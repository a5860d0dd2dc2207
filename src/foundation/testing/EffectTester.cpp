/*
 * Shows the chosen effect when the pointer goes down and lets two keys step through effects and
 * colours. `_curEffectIndex` and `color` keep the choice between frames. A key pressed in the same
 * frame as the pointer counts only for the next press.
 */
#include "foundation/testing/EffectTester.h"

#include "engine/input/Input.h"
#include "foundation/util/Util.h"

using namespace Tovan;

void EffectTester::NextColor() {
    using Tint = TovanEffect::EffectColorType;
    // Steps by the enumerator's number, and from `Gray` goes back to `None`.
    color = color == Tint::Gray ? Tint::None : static_cast<Tint>(static_cast<int>(color) + 1);
}

void EffectTester::Update() {
    if (Input::PointerWentDown()) {
        ShowCurrentEffect();
    } else if (Input::PointerWentUp()) {
        _effects->isPressEffectEnabled = false;
    }
    if (Input::KeyWentDown(Key::Z)) NextEffect();
    if (Input::KeyWentDown(Key::X)) NextColor();
}

void EffectTester::ShowCurrentEffect() const {
    // An index outside 0 to 5 shows nothing.
    switch (_curEffectIndex) {
        case 0:
            _effects->ShowBling(Util::instance()->GetTouchPosition(), true, 100, 1, 0, 1, color);
            break;
        case 1:
            _effects->ShowEffectOnMousePos();
            break;
        case 2:
            _effects->ShowTwinkle(true);
            break;
        case 3:
            // Stays on until `Update` sees the pointer go up.
            _effects->isPressEffectEnabled = true;
            break;
        case 4:
            _effects->ActiveDragEffect();
            break;
        case 5:
            _effects->ShowEffectNoStarOnMousePos();
            break;
    }
}
