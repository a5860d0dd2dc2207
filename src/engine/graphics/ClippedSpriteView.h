#pragma once

#include "engine/graphics/SpriteView.h"

/// A sprite seen through a window: it shows only where it lies inside an upright rectangle of `windowSize` units
/// centred on `window`, as the pictures of a reel do. The sprite is cut, not masked, so it costs no more to draw than
/// an ordinary one. It is meant for upright objects: a turned one is cut by the window's bounding box.
class ClippedSpriteView : public SpriteView {
public:
    Ref<Transform> window;
    Vec2 windowSize{0};

    /// The part of the sprite's rectangle inside the window, in the object's local space; empty when none is.
    Rect VisibleArea() const;

    Rect LocalBounds() const override;
    void Draw(Batcher& batcher) override;
    std::string CheckFields() const override;

    COMPONENT(ClippedSpriteView, window, windowSize)
};
