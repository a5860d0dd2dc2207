#pragma once

#include "kits/paint/BoardChoice.h"
#include "kits/paint/RenderTexturePainter.h"

namespace Tovan {

/// The drawing board of the first painter: the chosen pen, colour, opacity, size and spacing are read from the
/// board's controls at every physics step, and the pointer draws lines on the canvas.
class GameViewController : public Component {
public:
    Ref<RenderTexturePainter> painter;
    /// The pens are toggles among its children: the picture of the first that is on becomes the pen.
    Ref<Transform> leftBar;
    /// The colours likewise: the colour of the first picture that is on becomes the pen's.
    Ref<Transform> rightBar;
    /// Lines of changing colour, whatever colour is chosen.
    Ref<Toggle> isColorfulBar;
    Ref<Toggle> isEarseBar;
    /// The pen material's "_Alpha".
    Ref<Slider> penAlphaBar;
    /// The painter's `brushScale`.
    Ref<Slider> penScaleBar;
    /// The painter's `drawLerpDamp`.
    Ref<Slider> penLerp;

    /// For the clear button.
    void ClearCanvas() {
        if (painter) painter->ClearCanvas();
    }

private:
    void FixedUpdate() override;
    void Update() override;

    /// Whether the pointer went down since this board started.
    bool _isDown = false;

    COMPONENT(GameViewController, painter, leftBar, rightBar, isColorfulBar, isEarseBar, penAlphaBar, penScaleBar,
              penLerp, ClearCanvas)
};

}  // namespace Tovan
