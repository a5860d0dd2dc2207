/*
 * Runs the Box2D world through one `Solid` for each simulated body and for each solid collider
 * without a body. A step first marks the solids that are still wanted and gathers their shapes,
 * then drops the unmarked ones, and finally copies state in, steps the world and copies the
 * results out.
 */
#include "engine/physics/Simulation.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/Time.h"
#include "engine/physics/Solid.h"

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

}  // namespace

Simulation::Simulation() : _world(std::make_unique<b2World>(b2Vec2(0, -RigidBody::GRAVITY / Solid::UNITS_PER_METRE))) {
    const b2BodyDef ground;
    _ground = _world->CreateBody(&ground);
}

// The solids are declared after the world and so are destroyed before it, which they need because
// their destructor reaches into it.
Simulation::~Simulation() = default;

void Simulation::Step(const std::vector<Ref<RigidBody>>& bodies, const std::vector<Ref<Collider>>& colliders) {
    for (const Ref<RigidBody>& body : bodies) {
        if (body->simulated) SolidOf(body).Keep();
    }
    for (const Ref<Collider>& collider : colliders) {
        if (collider->isTrigger) continue;
        const Ref<RigidBody> body = collider->Body();
        if (!body) SolidOf(collider).Keep(*collider);
        // Colliders of a body that is not simulated get no solid at all, rather than a fixed one.
        if (body && body->IsSimulated()) SolidOf(body).Keep(*collider);
    }
    std::erase_if(_solids, [](const auto& solid) { return !solid->IsKept(); });

    for (const auto& solid : _solids) solid->BeforeStep();
    _world->Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (const auto& solid : _solids) solid->AfterStep();
}

Solid& Simulation::SolidOf(Ref<Component> owner) {
    for (const auto& solid : _solids) {
        if (solid->OwnerId() == owner.Id()) return *solid;
    }
    return *_solids.emplace_back(std::make_unique<Solid>(*_ground, owner));
}
