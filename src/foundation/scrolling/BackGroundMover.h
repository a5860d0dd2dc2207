#pragma once

#include "foundation/scrolling/ScrollingStrip.h"

/// A strip whose direction, speed and interval are those of the world.
class BackGroundMover : public ScrollingStrip {
private:
    Vec2 PlaceOf(const Transform& transform) const override;
    void Put(Transform& transform, Vec2 place) const override;

    COMPONENT(BackGroundMover)
};
