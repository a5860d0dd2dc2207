#pragma once

#include "engine/scene/Component.h"

/// Marks where the blind of the screen fades hangs: an object at the screen's bottom left corner, such as the
/// scene's canvas. Every scene that fades needs one, ahead of anything that fades as it wakes.
class FadeObjParent : public Component {
    void Awake() override;

    COMPONENT(FadeObjParent)
};
