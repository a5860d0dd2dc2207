/*
 * Lets an event through only when both conditions hold at that moment.
 */
#include "foundation/widgets/ColldierTouchDetector.h"

#include "engine/ui/Ui.h"

void ColldierTouchDetector::Raise(const Event<>& event) const {
    if (_isTouchEnable && !Ui::IsPointerOver(pointerId)) event();
}
