#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

class b2Body;
class b2MouseJoint;

/// The Box2D body of a `RigidBody`, or the fixed one of a collider that belongs to none.
class Solid {
public:
    /// Box2D moves a body at most 2 m a step, which makes 100 units. Spins and flings are tuned to that cap.
    static constexpr float UNITS_PER_METRE = 50;

    Solid(b2Body& ground, Ref<Component> owner);
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;
    ~Solid();

    ObjectId OwnerId() const { return _owner.Id(); }

    /// Before each step: the solid is still wanted, and has this collider among its shapes.
    void Keep() { _isKept = true; }
    void Keep(const Collider& collider);
    bool IsKept() const { return _isKept; }

    void BeforeStep();
    void AfterStep();

private:
    void MoveTo(RigidBody::Pose pose);
    /// Returns whether the shapes had changed.
    bool UpdateFixtures();
    void UpdateMass(bool hasNewFixtures);
    void UpdateMotion();
    void UpdateJoint();
    void CreateJoint();

    b2Body& _ground;
    Ref<Component> _owner;
    /// The owner, if it is a body.
    Ref<RigidBody> _rigidBody;
    b2Body* _body;
    b2MouseJoint* _joint = nullptr;
    /// In units, around the body's origin: those that the fixtures were made from, and those of the coming step.
    std::vector<Shape> _shapes;
    std::vector<Shape> _nextShapes;
    /// As Box2D last had them. Setting them again would keep the body from falling asleep.
    RigidBody::Pose _pose;
    Vec2 _velocity{0};
    float _angularVelocity = 0;
    float _mass = 0;
    bool _isKept = false;
};
