#pragma once

#include "engine/core/Service.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/TriggerContacts.h"

class RigidBody;
class Simulation;

/// Knows the enabled colliders and bodies and steps them. Without a body there is no simulation at all.
class PhysicsSystem : public Service<PhysicsSystem> {
public:
    PhysicsSystem();
    ~PhysicsSystem();

    /// Before the fixed updates, which see every body where the last step left it.
    void BeginStep() { ShowBodies(1); }
    void Step();
    /// After a frame's steps: places the bodies between their last two, so that they move evenly at any frame rate.
    void Interpolate();
    void DispatchPointer() { _pointer.Dispatch(); }

    /// In the order in which they were enabled. They enter and leave by themselves.
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<RigidBody>> bodies;

private:
    void FollowTransforms();
    void ShowBodies(float share);

    std::unique_ptr<Simulation> _simulation;
    TriggerContacts _triggers;
    ColliderPointer _pointer;
};
