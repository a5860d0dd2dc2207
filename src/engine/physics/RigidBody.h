#pragma once

#include "engine/scene/Component.h"

/// Lets the physics move its object. The solid colliders on it and below it are its shape.
///
/// Lengths are design units and angles degrees. A body never moves more than 100 units a step. Moving its
/// transform, or a parent's, teleports it and keeps its velocity. Disabling it brings it to rest.
class RigidBody : public Component {
public:
    /// Units a second squared, downwards, at a `gravityScale` of 1.
    static constexpr float GRAVITY = 490.5f;

    float mass = 1;
    /// About the share of its speed that it loses in a second.
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    /// Moves by its velocity alone: no force, impulse or collision changes that.
    bool isKinematic = false;
    bool freezeRotation = false;
    /// While clear, the physics leaves the object alone and other bodies pass through its colliders.
    bool simulated = true;

    /// Exactly 0 once the body has come to rest and fallen asleep.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }

    /// Acts for the next fixed step only.
    void AddForce(Vec2 force);
    /// Along the body's own axes.
    void AddRelativeForce(Vec2 force) { AddForce(Rotated(force, object->Rotation())); }
    /// Changes the velocity at once, by `impulse / mass`.
    void AddImpulse(Vec2 impulse);

    bool IsSimulated() const { return simulated && IsActiveAndEnabled(); }

    void OnEnable() override;
    void OnDisable() override;
    std::string CheckFields() const override;

private:
    friend class PhysicsSystem;
    friend class Solid;

    struct Pose {
        Vec2 position{0};
        float rotation = 0;
        bool operator==(const Pose&) const = default;
    };

    Pose TransformPose() const { return {object->Position(), object->Rotation()}; }
    /// Takes over what game code has done to the transform since `Show`.
    void FollowTransform();
    /// Puts the transform `share` of the way from the step before to the last one.
    void Show(float share);

    Pose _previous;
    Pose _current;
    /// What `Show` asked of the transform, and what it then read there: rounding makes the two differ.
    Pose _asked;
    Pose _shown;
    Vec2 _velocity{0};
    float _angularVelocity = 0;
    Vec2 _force{0};
    bool _hasNewVelocity = false;

    COMPONENT(RigidBody, mass, linearDrag, angularDrag, gravityScale, isKinematic, freezeRotation, simulated)
};
