/*
 * Supplies world positions to the stepping and copying in the base class.
 */
#include "foundation/scrolling/BackGroundMover.h"

Vec2 BackGroundMover::PlaceOf(const Transform& transform) const {
    return transform.Position();
}

void BackGroundMover::Put(Transform& transform, Vec2 place) const {
    transform.SetPosition(place);
}
