/*
 * Starts the tweens that move, scale and turn a transform. Each public method picks a pair of
 * accessors and, where the way is not a straight one, a shape, and hands both to
 * `AnimateProperty`. Most whole-value tweens meet in four private helpers, for world position,
 * local position, local scale and local rotation; tweens of a single axis go through `OneAxis`.
 * The motion has the transform as its target and so ends with it.
 */
#include "engine/tween/Movement.h"

#include "engine/tween/Animate.h"

namespace {

using Read = Vec2 (Transform::*)() const;
using Write = void (Transform::*)(Vec2);

// A template that deduces the type of its setter cannot choose between overloads; the declared
// type settles on the one that takes a `Vec2`.
constexpr Write SET_SCALE = &Transform::SetLocalScale;

/// Leaves the other axis free for another tween.
Tween OneAxis(Ref<Transform> transform, Read read, Write write, int axis, float to) {
    // Reads both axes afresh at each write, so a change that another tween made to the other axis
    // since the last frame is kept.
    const auto set = [=](Transform& target, float value) {
        Vec2 both = (target.*read)();
        both[axis] = value;
        (target.*write)(both);
    };
    return AnimateProperty(
        transform, [=](Transform& target) { return (target.*read)()[axis]; }, set, to);
}

}  // namespace

Tween Movement::World(Vec2 to, TweenShape shape) const {
    return AnimateProperty(_transform, &Transform::Position, &Transform::SetPosition, to, std::move(shape));
}

Tween Movement::Local(Vec2 to, TweenShape shape) const {
    return AnimateProperty(_transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, std::move(shape));
}

Tween Movement::Scaling(Vec2 to, TweenShape shape) const {
    return AnimateProperty(_transform, &Transform::LocalScale, SET_SCALE, to, std::move(shape));
}

Tween Movement::Turning(float to, TweenShape shape) const {
    return AnimateProperty(_transform, &Transform::LocalRotation, &Transform::SetLocalRotation, to, std::move(shape));
}

Tween Movement::Rotation(float degrees) const {
    // Not through `Turning`, which animates the local rotation; this one reads and writes the
    // world rotation.
    return AnimateProperty(_transform, &Transform::Rotation, &Transform::SetRotation, degrees, Shapes::ShortestTurn());
}

Tween Movement::X(float to) const {
    return OneAxis(_transform, &Transform::Position, &Transform::SetPosition, 0, to);
}

Tween Movement::Y(float to) const {
    return OneAxis(_transform, &Transform::Position, &Transform::SetPosition, 1, to);
}

Tween Movement::LocalX(float to) const {
    return OneAxis(_transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to);
}

Tween Movement::LocalY(float to) const {
    return OneAxis(_transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to);
}

Tween Movement::ScaleX(float to) const {
    return OneAxis(_transform, &Transform::LocalScale, SET_SCALE, 0, to);
}

Tween Movement::ScaleY(float to) const {
    return OneAxis(_transform, &Transform::LocalScale, SET_SCALE, 1, to);
}

Tween Movement::Path(std::vector<Vec2> points, bool isCurved) const {
    // The points travel inside the shape; the end value handed on is just zero.
    return World({}, Shapes::Path(std::move(points), isCurved));
}

Tween Movement::LocalPath(std::vector<Vec2> points, bool isCurved) const {
    return Local({}, Shapes::Path(std::move(points), isCurved));
}

Tween Movement::Path(std::vector<Vec3> points, int resolution, bool isCurved) const {
    const auto get = [](const Transform& target) { return Vec3(target.Position(), target.Z()); };
    const auto set = [](Transform& target, Vec3 place) {
        target.SetPosition(Vec2(place));
        // Shifts the local depth by what the world depth lacks: with local 2, world 5 and a wanted
        // 9 it becomes 6, which is right as long as depths add up through the parents.
        target.SetLocalZ(target.LocalZ() + place.z - target.Z());
    };
    return AnimateProperty(_transform, get, set, Vec3(0), Shapes::Path(std::move(points), isCurved, resolution));
}

Tween Movement::PunchPosition(Vec2 by, int vibrato, float elasticity) const {
    // `by` goes in as the end value, for the shape to read beside the start value. `Relative`
    // would add the start value to it.
    return Local(by, Shapes::Punch(vibrato, elasticity));
}

Tween Movement::PunchScale(Vec2 by, int vibrato, float elasticity) const {
    return Scaling(by, Shapes::Punch(vibrato, elasticity));
}

Tween Movement::PunchRotation(float by, int vibrato, float elasticity) const {
    return Turning(by, Shapes::Punch(vibrato, elasticity));
}

Tween Movement::ShakePosition(Vec2 strength, int vibrato, float randomness, bool fadesOut) const {
    return Local(strength, Shapes::Shake(vibrato, randomness, fadesOut));
}

Tween Movement::ShakeScale(Vec2 strength, int vibrato, float randomness, bool fadesOut) const {
    return Scaling(strength, Shapes::Shake(vibrato, randomness, fadesOut));
}

Tween Movement::ShakeRotation(float strength, int vibrato, float randomness, bool fadesOut) const {
    return Turning(strength, Shapes::Shake(vibrato, randomness, fadesOut));
}
