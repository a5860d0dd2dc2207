#pragma once

#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShape.h"

/// The tweens of an object's place. Each call starts one; give its length with `Over`. See `Animate`.
class Movement {
public:
    explicit Movement(Ref<Transform> transform) : _transform(transform) {}

    Tween Position(Vec2 to) const { return World(to); }
    Tween X(float to) const;
    Tween Y(float to) const;
    Tween LocalPosition(Vec2 to) const { return Local(to); }
    Tween LocalX(float to) const;
    Tween LocalY(float to) const;

    Tween Scale(Vec2 to) const { return Scaling(to); }
    Tween Scale(float to) const { return Scaling(Vec2(to)); }
    Tween ScaleX(float to) const;
    Tween ScaleY(float to) const;

    /// Turns the short way.
    Tween Rotation(float degrees) const;
    Tween LocalRotation(float degrees) const { return Turning(degrees, Shapes::ShortestTurn()); }
    /// Turns the whole difference, also beyond 360 degrees.
    Tween Spin(float localDegrees) const { return Turning(localDegrees); }

    Tween Jump(Vec2 to, float height, int count = 1) const { return World(to, Shapes::Jump(height, count)); }
    Tween LocalJump(Vec2 to, float height, int count = 1) const { return Local(to, Shapes::Jump(height, count)); }
    /// See `Shapes::Path`.
    Tween Path(std::vector<Vec2> points, bool isCurved = true) const;
    Tween LocalPath(std::vector<Vec2> points, bool isCurved = true) const;
    /// Through world positions with their depths (`Transform::Z`), each leg of a curve cut into `resolution` pieces.
    Tween Path(std::vector<Vec3> points, int resolution, bool isCurved = true) const;

    /// See `Shapes::Punch`.
    Tween PunchPosition(Vec2 by, int vibrato = 10, float elasticity = 1) const;
    Tween PunchScale(Vec2 by, int vibrato = 10, float elasticity = 1) const;
    Tween PunchRotation(float by, int vibrato = 10, float elasticity = 1) const;
    /// See `Shapes::Shake`.
    Tween ShakePosition(Vec2 strength, int vibrato = 10, float randomness = 90, bool fadesOut = true) const;
    Tween ShakeScale(Vec2 strength, int vibrato = 10, float randomness = 90, bool fadesOut = true) const;
    Tween ShakeRotation(float strength, int vibrato = 10, float randomness = 90, bool fadesOut = true) const;

private:
    Tween World(Vec2 to, TweenShape shape = {}) const;
    Tween Local(Vec2 to, TweenShape shape = {}) const;
    Tween Scaling(Vec2 to, TweenShape shape = {}) const;
    Tween Turning(float to, TweenShape shape = {}) const;

    Ref<Transform> _transform;
};
