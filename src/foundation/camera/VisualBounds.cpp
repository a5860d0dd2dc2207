/*
 * Tests points against an object's rectangle and tweens objects so that the rectangle, not the
 * object's origin, arrives at the goal. Both moves work out where the origin must end and leave
 * the motion to `Slide`.
 */
#include "foundation/camera/VisualBounds.h"

#include "engine/tween/Animate.h"

namespace {

void Slide(Ref<Transform> object, Vec2 to, float seconds, Ease ease) {
    Animate(object).Position(to).Over(seconds, ease);
    // Aims at world depth 0: a local depth of 2 under a parent at 3 is 5 in the world, so the
    // local goal is -3.
    AnimateProperty(object, &Transform::LocalZ, &Transform::SetLocalZ, object->LocalZ() - object->Z())
        .Over(seconds, ease);
}

}  // namespace

bool VisualBounds::Contains(Vec2 point) const {
    const Rect box = Rect::FromCenter(Center(), WorldScale());
    return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y && point.y <= box.max.y;
}

void VisualBoundsExtentions::MoveTo(Ref<VisualBounds> bounds, Ref<VisualBounds> destination, float moveTime,
                                    Ease ease) {
    const Vec2 room = destination->WorldScale() / bounds->WorldScale();
    // The tighter side decides: room for 3 times the width but 2 times the height gives a growth
    // of 2.
    const float growth = std::min(room.x, room.y);
    Animate(bounds).Scale(bounds->object->LocalScale() * growth).Over(moveTime);
    // The offset grows with the object, so its final length counts here, not the present one.
    Slide(bounds->object, destination->Center() - bounds->WorldOffset() * growth, moveTime, ease);
}

void VisualBoundsExtentions::MoveTo(Ref<VisualBounds> bounds, Vec2 destination, float moveTime) {
    Slide(bounds->object, destination - bounds->WorldOffset(), moveTime, Ease::Linear);
}
