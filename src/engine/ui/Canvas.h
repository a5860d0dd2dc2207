#pragma once

#include "engine/graphics/Screen.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/ui/RectTransform.h"

/// The top of a piece of UI: a sorting group whose rectangle is the design screen, with its origin at the bottom
/// left. It stands in the world like any sprite; to stay in view of a moving camera, hang it under the camera.
class Canvas : public SortingGroup, public NativelySized {
public:
    static constexpr Vec2 DESIGN_SIZE{Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT};

    Rect NativeRect() const override { return {{0, 0}, DESIGN_SIZE}; }
    void Awake() override { RectTransform::Of(object); }

    COMPONENT(Canvas)
};
