/*
 * Supplies positions relative to the parent, so the interval is measured in the parent's units.
 */
#include "foundation/scrolling/BackGroundMoverLocal.h"

Vec2 BackGroundMoverLocal::PlaceOf(const Transform& transform) const {
    return transform.LocalPosition();
}

void BackGroundMoverLocal::Put(Transform& transform, Vec2 place) const {
    transform.SetLocalPosition(place);
}
