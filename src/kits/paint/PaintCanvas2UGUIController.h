#pragma once

#include "kits/paint/PaintCanvas2Controller.h"

namespace Tovan {

/// `PaintCanvas2Controller` for a UI painter: the pointer is taken as a point of the painter's rectangle.
class PaintCanvas2UGUIController : public PaintCanvas2Controller {
protected:
    void Stamp(Vec2 screenPos) override;
    void Continue(Vec2 screenPos) override;

private:
    Vec2 RectanglePoint(Vec2 screenPos) const;

    COMPONENT(PaintCanvas2UGUIController, painter, leftBar, rightBar, penAlphaBar, penScaleBar, penLerp, isEarseBar,
              isColorfulBar, ClearCanvas)
};

}  // namespace Tovan
