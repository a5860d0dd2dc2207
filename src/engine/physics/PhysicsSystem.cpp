/*
 * Steps the simulation over the listed bodies and carries the result to their objects. Step shows
 * the bodies at its end and only then updates the triggers, which therefore see the new places.
 * Interpolate shows them again by the share of the fixed step.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"

namespace {

// A root object has depth 0, its child 1.
int DepthOf(const Ref<RigidBody>& body) {
    int depth = 0;
    for (Ref<SceneObject> parent = body->object->Parent(); parent; parent = parent->Parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsSystem::PhysicsSystem() = default;
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Step() {
    if (bodies.empty()) {
        // Happens once after the last body has gone, since the simulation is dropped next.
        if (_simulation) _triggers.Update({});
        _simulation.reset();
        return;
    }
    if (!_simulation) _simulation = std::make_unique<Simulation>();
    FollowTransforms();
    _simulation->Step(bodies, colliders);
    ShowBodies(1);
    _triggers.Update(colliders);
}

void PhysicsSystem::Interpolate() {
    ShowBodies(Time::FixedStepShare());
}

void PhysicsSystem::FollowTransforms() {
    for (const Ref<RigidBody>& body : bodies) body->FollowTransform();
}

void PhysicsSystem::ShowBodies(float share) {
    FollowTransforms();
    // Parents first, or they would carry their children away from where they were just put.
    std::vector<Ref<RigidBody>> ordered = bodies;
    std::ranges::stable_sort(ordered, {}, DepthOf);
    for (const Ref<RigidBody>& body : ordered) body->Show(share);
}
