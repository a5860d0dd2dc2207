#pragma once

#include <optional>

#include "engine/graphics/Material.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Tovan {

/// What a drawing board's controls choose, read at each physics step by the boards of both painters. Each control
/// may be missing; what it would choose is then left as it is.
struct BoardChoice {
    /// The picture of the first pen that is on; null while none is.
    Asset<Texture> pen;
    /// Empty for a colourful line, and while no colour is on.
    std::optional<Color> color;
    /// The pen material's "_Alpha", the painter's `brushScale` and `drawLerpDamp`, and erasing.
    std::optional<float> alpha, scale, lerp;
    std::optional<bool> isErase;
    /// A line of changing colour rather than of one.
    bool isColorful = false;
};

/// The pens and colours are toggles among the children of `leftBar` and `rightBar`; a pen's picture, and a colour, is
/// that of the image on its toggle. A pen marked `PenSetting.isRawImg` paints white.
BoardChoice ReadBoard(const Ref<Transform>& leftBar, const Ref<Transform>& rightBar, const Ref<Slider>& penAlphaBar,
                      const Ref<Slider>& penScaleBar, const Ref<Slider>& penLerp, const Ref<Toggle>& isEarseBar,
                      const Ref<Toggle>& isColorfulBar);

/// Gives a painter of either kind what its board chose, but for its pen's picture and its mode, which each kind keeps
/// in its own way. Without a pen material there is no opacity to set.
template <class AnyPainter>
void ApplyBoard(AnyPainter& painter, Material* penMaterial, const BoardChoice& choice) {
    if (choice.color) painter.SetPenColor(*choice.color);
    if (choice.alpha && penMaterial) penMaterial->SetFloat("_Alpha", *choice.alpha);
    if (choice.scale) painter.brushScale = *choice.scale;
    if (choice.lerp) painter.drawLerpDamp = *choice.lerp;
    if (choice.isErase) painter.SetIsErase(*choice.isErase);
}

/// The first toggle that is on among the children of `bar`.
Ref<Toggle> FirstToggleOn(const Ref<Transform>& bar);

}  // namespace Tovan
