#pragma once

#include "foundation/scrolling/ScrollingStrip.h"

/// A strip that works in local positions, and so turns and scales with what it hangs under.
class BackGroundMoverLocal : public ScrollingStrip {
public:
    /// Takes effect with the next `StartMove`.
    void ChangeMoveSpeed(float changeSpeed) { maxMovementSpeed = changeSpeed; }

private:
    Vec2 PlaceOf(const Transform& transform) const override;
    void Put(Transform& transform, Vec2 place) const override;

    COMPONENT(BackGroundMoverLocal, ChangeMoveSpeed)
};
