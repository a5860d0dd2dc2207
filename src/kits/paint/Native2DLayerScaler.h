#pragma once

#include "engine/ui/CanvasScaler.h"

namespace Tovan {

/// Sizes a painter's layer to a UI canvas: a painter's quad measures a hundredth of a unit to a canvas pixel, so
/// the layer takes the canvas's scale a hundred times over and its pixels meet the canvas's units.
class Native2DLayerScaler : public Component {
public:
    /// Units of the layer to one unit of the canvas.
    static constexpr float UNITS_PER_CANVAS_UNIT = 100;

    /// None leaves the layer's scale as it is.
    Ref<CanvasScaler> referenceCanvas;

private:
    void Start() override;

    COMPONENT(Native2DLayerScaler, referenceCanvas)
};

}  // namespace Tovan
