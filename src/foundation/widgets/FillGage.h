#pragma once

#include "engine/ui/Image.h"

/// What the gauges that tween the fill of an image share.
class FillGage : public Component {
public:
    /// Raised once, within a tenth of a second of the gauge getting full.
    Event<> onFullGage;

protected:
    /// Adds to `target`, which stops at 0 but may pass 1, and tweens the fill to it.
    static void MoveFill(Ref<Image> fill, float& target, float amount, float duration);
    Routine CheckFull(Ref<Image> fill);

    RECORD(FillGage, onFullGage)
};
