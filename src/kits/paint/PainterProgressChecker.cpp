/*
 * Supplies the progress count with the pen picture and brush scale of the painter on its own
 * object.
 */
#include "kits/paint/PainterProgressChecker.h"

#include "kits/paint/Painter.h"

namespace Tovan {

void PainterProgressChecker::Start() {
    // Found before Reset, which asks for its pen.
    _painter = GetComponent<Painter>();
    Reset();
}

const Texture* PainterProgressChecker::PenTexture() const {
    return _painter ? _painter->PenTexture() : nullptr;
}

float PainterProgressChecker::BrushScale() const {
    return _painter ? _painter->brushScale : 1;
}

}  // namespace Tovan
