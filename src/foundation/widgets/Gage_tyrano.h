#pragma once

#include "foundation/widgets/FillGage.h"

/// A gauge that is filled and emptied in equal steps.
class Gage_tyrano : public FillGage {
public:
    void OnGageUpStart(float duration) { MoveFill(_fillImage, targetPercent, ticPercent, duration); }
    void OnGageDownStart(float duration) { MoveFill(_fillImage, targetPercent, -ticPercent, duration); }

private:
    void Start() override;

    /// Carries the image that is filled.
    Ref<SceneObject> fillGage;
    /// One step; a full gauge holds 1.
    float ticPercent = 0;
    Ref<Image> _fillImage;
    float targetPercent = 0;

    // Nothing reads or raises these.
    Event<> onStartGage;
    Ref<SceneObject> backGage, Icon;

    COMPONENT(Gage_tyrano, onStartGage, backGage, fillGage, Icon, ticPercent, OnGageUpStart, OnGageDownStart)
};
