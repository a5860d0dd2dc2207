#pragma once

#include "kits/paint/BoardChoice.h"
#include "kits/paint/Painter.h"

namespace Tovan {

/// Colouring with a painter: the pens are toggles under `leftBar`, the colours toggles under `rightBar`, and the
/// bars and switches (each may be missing) set its opacity, size, stamp spacing, erasing and colour cycle. The first
/// toggle that is on in a bar counts; a pen's picture is the image on its toggle.
class PaintCanvas2Controller : public Component {
public:
    Ref<Painter> painter;
    Ref<Transform> leftBar;
    Ref<Transform> rightBar;
    Ref<Slider> penAlphaBar;
    Ref<Slider> penScaleBar;
    Ref<Slider> penLerp;
    Ref<Toggle> isEarseBar;
    Ref<Toggle> isColorfulBar;

    /// For its clear button.
    void ClearCanvas();

    void FixedUpdate() override;
    void Update() override;

protected:
    /// A press, and the finger moving on while held, at a screen point.
    virtual void Stamp(Vec2 screenPos);
    virtual void Continue(Vec2 screenPos);

    bool _isDown = false;

    COMPONENT(PaintCanvas2Controller, painter, leftBar, rightBar, penAlphaBar, penScaleBar, penLerp, isEarseBar,
              isColorfulBar, ClearCanvas)
};

}  // namespace Tovan
