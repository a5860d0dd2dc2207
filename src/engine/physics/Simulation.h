#pragma once

#include "engine/physics/Collider.h"

class b2Body;
class b2World;
class Solid;

/// The Box2D world. It mirrors the components before each step, so they need tell it nothing.
class Simulation {
public:
    Simulation();
    ~Simulation();

    void Step(const std::vector<Ref<RigidBody>>& bodies, const std::vector<Ref<Collider>>& colliders);

private:
    Solid& SolidOf(Ref<Component> owner);

    std::unique_ptr<b2World> _world;
    /// What the joints pull against.
    b2Body* _ground;
    std::vector<std::unique_ptr<Solid>> _solids;
};
