/*
 * Converts the screen point to world and then to the painter's local space before each call, and
 * passes true for the last argument so that the painter does not convert it a second time.
 */
#include "kits/paint/PaintCanvas2UGUIController.h"

namespace Tovan {

Vec2 PaintCanvas2UGUIController::RectanglePoint(Vec2 screenPos) const {
    return painter->object->InverseTransformPoint(PaintStroke::ScreenToWorld(screenPos, {}));
}

void PaintCanvas2UGUIController::Stamp(Vec2 screenPos) {
    painter->ClickDraw(RectanglePoint(screenPos), {}, painter->PenTexture(), painter->brushScale, nullptr, nullptr,
                       true);
}

void PaintCanvas2UGUIController::Continue(Vec2 screenPos) {
    painter->Drawing(RectanglePoint(screenPos), {}, nullptr, false, true);
}

}  // namespace Tovan
