#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

/// A rectangle that stands for what can be seen of its object. It follows the object's position and own scale,
/// but not its rotation or the scales of its parents.
class VisualBounds : public Component {
public:
    /// The rectangle's centre and size, in the object's own units.
    Vec2 offset{0};
    Vec2 scale{1};
    // For an editor's outline; the game does not read them.
    bool showGizmo = true;
    Color borderColor{0, 0, 1, 1};

    Vec2 WorldOffset() const { return offset * object->LocalScale(); }
    Vec2 WorldScale() const { return scale * object->LocalScale(); }
    Vec2 Center() const { return object->Position() + WorldOffset(); }
    /// Edges count. A mirrored object contains nothing.
    bool Contains(Vec2 point) const;

    COMPONENT(VisualBounds, offset, scale, showGizmo, borderColor)
};

class VisualBoundsExtentions {
public:
    /// Tweens the object until its rectangle just fits into the middle of the other. `ease` shapes only the way.
    static void MoveTo(Ref<VisualBounds> bounds, Ref<VisualBounds> destination, float moveTime,
                       Ease ease = Ease::Linear);
    /// Tweens the object until the rectangle's centre is at a world point.
    static void MoveTo(Ref<VisualBounds> bounds, Vec2 destination, float moveTime);
};
