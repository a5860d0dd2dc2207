/*
 * Copies the canvas's scale to the layer once, at start, a hundredfold.
 */
#include "kits/paint/Native2DLayerScaler.h"

namespace Tovan {

void Native2DLayerScaler::Start() {
    if (!referenceCanvas) return;
    object->SetLocalScale(referenceCanvas->object->LocalScale() * UNITS_PER_CANVAS_UNIT);
}

}  // namespace Tovan
