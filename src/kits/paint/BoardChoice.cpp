/*
 * Gathers the state of a drawing board's toggles and sliders into one `BoardChoice` without
 * changing any control. `ReadBoard` finds the chosen pen and colour with `FirstToggleOn` and reads
 * their picture or tint through `ImageOf`.
 */
#include "kits/paint/BoardChoice.h"

#include "engine/ui/Image.h"
#include "kits/paint/PenSetting.h"

namespace Tovan {

namespace {

// The toggle's own image wins over the one on its graphic; null when neither exists.
Ref<Image> ImageOf(const Ref<Toggle>& toggle) {
    if (const Ref<Image> own = toggle->GetComponent<Image>()) return own;
    return toggle->graphic ? toggle->graphic->GetComponent<Image>() : Ref<Image>();
}

}  // namespace

Ref<Toggle> FirstToggleOn(const Ref<Transform>& bar) {
    if (!bar) return {};
    for (const Ref<SceneObject>& child : bar->Children()) {
        const Ref<Toggle> toggle = child->GetComponent<Toggle>();
        // With several on, the first in child order wins; a hidden or disabled toggle is passed
        // over.
        if (toggle && toggle->IsActiveAndEnabled() && toggle->IsOn()) return toggle;
    }
    return {};
}

BoardChoice ReadBoard(const Ref<Transform>& leftBar, const Ref<Transform>& rightBar, const Ref<Slider>& penAlphaBar,
                      const Ref<Slider>& penScaleBar, const Ref<Slider>& penLerp, const Ref<Toggle>& isEarseBar,
                      const Ref<Toggle>& isColorfulBar) {
    BoardChoice choice;
    const Ref<Toggle> pen = FirstToggleOn(leftBar);
    const Ref<Image> penImage = pen ? ImageOf(pen) : Ref<Image>();
    if (penImage && penImage->sprite) choice.pen = penImage->sprite->GetTexture();
    choice.isColorful = isColorfulBar && isColorfulBar->IsOn();
    // A colourful line leaves `color` empty, so `ApplyBoard` does not touch the painter's colour.
    // Otherwise the raw-image pen is tested first, and its white overrides whichever swatch is on.
    if (!choice.isColorful) {
        const Ref<PenSetting> setting = pen ? pen->GetComponent<PenSetting>() : Ref<PenSetting>();
        if (setting && setting->isRawImg) {
            choice.color = Color::WHITE;
        } else if (const Ref<Toggle> color = FirstToggleOn(rightBar)) {
            if (const Ref<Image> swatch = ImageOf(color)) choice.color = swatch->color;
        }
    }
    if (penAlphaBar) choice.alpha = penAlphaBar->Value();
    if (penScaleBar) choice.scale = penScaleBar->Value();
    if (penLerp) choice.lerp = penLerp->Value();
    if (isEarseBar) choice.isErase = isEarseBar->IsOn();
    return choice;
}

}  // namespace Tovan
