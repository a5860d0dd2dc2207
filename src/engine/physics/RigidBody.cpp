#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsSystem.h"

void RigidBody::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    _hasNewVelocity = true;
}

void RigidBody::AddForce(Vec2 force) {
    if (IsSimulated() && !isKinematic) _force += force;
}

void RigidBody::AddImpulse(Vec2 impulse) {
    if (IsSimulated() && !isKinematic) _velocity += impulse / mass;
}

void RigidBody::OnEnable() {
    _previous = _current = _asked = _shown = TransformPose();
    PhysicsSystem::Get().bodies.emplace_back(this);
}

void RigidBody::OnDisable() {
    _velocity = _force = Vec2(0);
    _angularVelocity = 0;
    std::erase(PhysicsSystem::Get().bodies, Ref(this));
}

std::string RigidBody::CheckFields() const {
    if (mass <= 0) return "expected a mass above 0";
    return linearDrag < 0 || angularDrag < 0 ? "expected a drag of 0 or more" : "";
}

void RigidBody::FollowTransform() {
    const Pose now = TransformPose();
    const bool isRelaunched = std::exchange(_hasNewVelocity, false) && now != _shown;
    if (isRelaunched || !simulated) {
        _previous = _current = _asked = now;
    } else if (now != _shown) {
        // The transform trails the body by part of a step. Moving the body by as much as the transform has
        // moved keeps that lead, so that nudging a flying body, or setting only its y, does not slow it.
        for (Pose* pose : {&_previous, &_current, &_asked}) {
            pose->position += now.position - _shown.position;
            pose->rotation += now.rotation - _shown.rotation;
        }
    }
    _shown = now;
}

void RigidBody::Show(float share) {
    if (simulated) {
        const Pose wanted{Lerp(_previous.position, _current.position, share),
                          Lerp(_previous.rotation, _current.rotation, share)};
        // A parent body may just have carried the transform along.
        const Pose now = TransformPose();
        if (wanted.position != _asked.position || now.position != _shown.position) object->SetPosition(wanted.position);
        if (wanted.rotation != _asked.rotation || now.rotation != _shown.rotation) object->SetRotation(wanted.rotation);
        _asked = wanted;
    }
    _shown = TransformPose();
}
