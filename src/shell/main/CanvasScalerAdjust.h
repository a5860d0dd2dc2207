#pragma once

#include "engine/scene/Component.h"

class CanvasScaler;

/// Fits the UI canvases to the screen: a tall phone keeps their height, any other screen their width. The camera
/// then shows exactly the first canvas's height.
class CanvasScalerAdjust : public Component {
public:
    std::vector<Ref<CanvasScaler>> canvasScalers;

private:
    void Awake() override;
    Routine FitCamera();

    COMPONENT(CanvasScalerAdjust, canvasScalers)
};
