/*
 * Turns touches on one hurt place into events and plays its two treatments. A release raises both
 * events, and the listening stage decides which of them counts; it then calls PickUpThorn or
 * PlayOintment, which set the flag the stage checks against a second use.
 */
#include "islands/therizinosaurus/care/TherizinosaurusGame1_part.h"

#include "engine/tween/Animate.h"
#include "foundation/core/QelUtils.h"
#include "foundation/input/PointerExtensionMethod.h"

using namespace TovanUtilsQel;

void TherizinosaurusGame1_part::ActivePart() {
    // Removing first means a repeated call can't leave a handler added twice, which would raise
    // the events twice for one release.
    InactivePart();
    _userInput->onPressed.Listen(this, &TherizinosaurusGame1_part::OnPressPart);
    _userInput->onReleased.Listen(this, &TherizinosaurusGame1_part::OnReleaseParts);
    _userInput->SetEnabled(true);
}

void TherizinosaurusGame1_part::InactivePart() {
    _userInput->onPressed.Remove(this, &TherizinosaurusGame1_part::OnPressPart);
    _userInput->onReleased.Remove(this, &TherizinosaurusGame1_part::OnReleaseParts);
    _userInput->SetEnabled(false);
}

void TherizinosaurusGame1_part::PickUpThorn() {
    // Set before the motion, so a second release while the thorn is still rising is turned away.
    IsEmptyThorn = true;
    const Ref<SceneObject> thorn = object->Child(THORN);
    Animate(thorn)
        .LocalY(thorn->LocalPosition().y + _gameData->_thornMoveEndPosYValue)
        .Over(_gameData->_thornMoveDuration, _gameData->_thornMoveEaseType);
    QelUtils::FadeChildren(thorn, 0, _gameData->_thornMoveDuration);
}

void TherizinosaurusGame1_part::PlayOintment() {
    IsUseOintment = true;
    QelUtils::FadeChildren(object->Child(WOUND), 0, _gameData->_woundFadeOutDuration);
    const Ref<SceneObject> ointment = object->Child(OINTMENT);
    QelUtils::FadeChildren(ointment, 1, _gameData->_onitmentFadeInDuration);
    Animate(ointment).Scale(1).Over(_gameData->_onitmentFadeInDuration);
}

void TherizinosaurusGame1_part::OnPressPart(const UserInputEventData& touch) {
    dragStartPos = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
}

void TherizinosaurusGame1_part::OnReleaseParts(const UserInputEventData& /*touch*/) {
    const Ref<TherizinosaurusGame1_part> self(this);
    OnTouchWound(self);
    // During the ointment stage the thorn handler is still listening, and turns this event away by
    // the stage.
    OnDragThorn(self);
}
