/*
 * Carries state between a component, in units and degrees, and its Box2D body, in metres and
 * radians. `Keep` collects the shapes for the coming step, `BeforeStep` pushes what has changed
 * into Box2D, and `AfterStep` reads the outcome back. The last values exchanged are remembered, so
 * that a difference reveals a change made by game code and an untouched body may sleep. A solid
 * without a `RigidBody` gets a pose and fixtures but no motion.
 */
#include "engine/physics/Solid.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/TargetJoint.h"

namespace {

/// Rounding moves a shape's corners a little whenever its body moves.
constexpr float SHAPE_TOLERANCE = 0.05f;
/// Box2D cannot make a polygon of a sliver; in units.
constexpr float MIN_THICKNESS = 0.5f;

b2Vec2 ToMetres(Vec2 units) {
    return {units.x / Solid::UNITS_PER_METRE, units.y / Solid::UNITS_PER_METRE};
}

Vec2 ToUnits(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * Solid::UNITS_PER_METRE;
}

bool IsAlike(const Shape& a, const Shape& b) {
    const auto isNear = [](Vec2 p, Vec2 q) { return glm::distance(p, q) < SHAPE_TOLERANCE; };
    return std::abs(a.radius - b.radius) < SHAPE_TOLERANCE && std::ranges::equal(a.points, b.points, isNear);
}

void AddFixtures(b2Body& body, const Shape& shape) {
    constexpr float DENSITY = 1;
    if (shape.IsCircle()) {
        b2CircleShape circle;
        circle.m_p = ToMetres(shape.points.front());
        circle.m_radius = shape.radius / Solid::UNITS_PER_METRE;
        if (shape.radius >= MIN_THICKNESS) body.CreateFixture(&circle, DENSITY);
        return;
    }
    for (const Shape& piece : shape.ConvexPieces(b2_maxPolygonVertices)) {
        // Compares the area with the diagonal of the bounds. A box of 10 by 0.4 has an area of 4
        // against 0.5 * 10.01, about 5, and is left out; one of 10 by 1 has 10 and stays.
        if (piece.SignedArea() <= MIN_THICKNESS * glm::length(piece.Bounds().Size())) continue;
        b2Vec2 corners[b2_maxPolygonVertices];
        std::ranges::transform(piece.points, corners, ToMetres);
        b2PolygonShape polygon;
        polygon.Set(corners, int(piece.points.size()));
        body.CreateFixture(&polygon, DENSITY);
    }
}

}  // namespace

Solid::Solid(b2Body& ground, Ref<Component> owner) : _ground(ground), _owner(owner), _rigidBody(owner.As<RigidBody>()) {
    const b2BodyDef definition;
    _body = ground.GetWorld()->CreateBody(&definition);
}

// Box2D destroys the fixtures and any joint along with the body, so `_joint` needs no care of its
// own here.
Solid::~Solid() {
    _ground.GetWorld()->DestroyBody(_body);
}

// Stores the corners relative to the owner's transform, so that moving the owner leaves them alike
// and the fixtures can stay. A child collider that moves against its body does change them.
void Solid::Keep(const Collider& collider) {
    Keep();
    const Affine toBody = Affine::From(_owner->object->Position(), _owner->object->Rotation()).Inverse();
    Shape& shape = _nextShapes.emplace_back(collider.WorldShape());
    for (Vec2& point : shape.points) point = toBody.Point(point);
}

// The order matters: the mass is worked out from the new fixtures, Box2D ignores velocities and
// forces on a body that is still static, as a new one is, and the joint's stiffness depends on the
// mass.
void Solid::BeforeStep() {
    MoveTo(_rigidBody ? _rigidBody->_current : RigidBody::Pose{_owner->object->Position(), _owner->object->Rotation()});
    const bool hasNewFixtures = UpdateFixtures();
    if (!_rigidBody) return;
    UpdateMass(hasNewFixtures);
    UpdateMotion();
    UpdateJoint();
}

void Solid::AfterStep() {
    // The mark lasts for one step; a solid that is not kept again before the next one is dropped.
    _isKept = false;
    if (!_rigidBody) return;
    _rigidBody->_previous = _rigidBody->_current;
    // A sleeping body keeps the pose it was given, free of rounding from the conversion, so
    // `MoveTo` finds it unchanged and lets it sleep.
    if (_body->IsAwake()) _pose = {ToUnits(_body->GetPosition()), Degrees(_body->GetAngle())};
    _rigidBody->_current = _pose;
    _rigidBody->_velocity = _velocity = ToUnits(_body->GetLinearVelocity());
    _rigidBody->_angularVelocity = _angularVelocity = Degrees(_body->GetAngularVelocity());
}

void Solid::MoveTo(RigidBody::Pose pose) {
    if (pose == _pose) return;
    _pose = pose;
    _body->SetTransform(ToMetres(pose.position), Radians(pose.rotation));
    _body->SetAwake(true);
    // Box2D does not wake the neighbours of a body that is teleported; those resting on it would
    // hang in the air.
    for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

bool Solid::UpdateFixtures() {
    std::vector<Shape> shapes = std::exchange(_nextShapes, {});
    // Compares with the shapes that the fixtures were made from, not with those of the last step,
    // so a slow drift adds up and is noticed in the end.
    if (std::ranges::equal(shapes, _shapes, IsAlike)) return false;
    _shapes = std::move(shapes);
    while (b2Fixture* fixture = _body->GetFixtureList()) _body->DestroyFixture(fixture);
    for (const Shape& shape : _shapes) AddFixtures(*_body, shape);
    _body->SetAwake(true);
    return true;
}

void Solid::UpdateMass(bool hasNewFixtures) {
    const b2BodyType type = _rigidBody->isKinematic ? b2_kinematicBody : b2_dynamicBody;
    const bool isSameKind = type == _body->GetType() && _rigidBody->freezeRotation == _body->IsFixedRotation();
    // New fixtures call for the mass again even if the component's is the same, because Box2D
    // recomputes it from their density.
    if (isSameKind && !hasNewFixtures && _mass == _rigidBody->mass) return;
    _mass = _rigidBody->mass;
    _body->SetType(type);
    _body->SetFixedRotation(_rigidBody->freezeRotation);

    // The shapes say how the mass is spread, the component how much of it there is.
    _body->ResetMassData();
    b2MassData spread;
    _body->GetMassData(&spread);
    // Scales the inertia along with the mass: if the shapes give a mass of 4 and an inertia of 8,
    // a component mass of 2 makes it 8 * 2 / 4 = 4. Without fixtures there is no mass to divide
    // by, and the inertia is 0.
    spread.I = spread.mass > 0 && !_body->IsFixedRotation() ? spread.I * _mass / spread.mass : 0;
    spread.mass = _mass;
    _body->SetMassData(&spread);
}

void Solid::UpdateMotion() {
    RigidBody& body = *_rigidBody;
    _body->SetLinearDamping(body.linearDrag);
    _body->SetAngularDamping(body.angularDrag);
    if (body.gravityScale != _body->GetGravityScale()) _body->SetAwake(true);
    _body->SetGravityScale(body.gravityScale);
    if (body._velocity != _velocity) _body->SetLinearVelocity(ToMetres(body._velocity));
    if (body._angularVelocity != _angularVelocity) _body->SetAngularVelocity(Radians(body._angularVelocity));
    // Taking the force out as it is applied limits it to this one step.
    if (body._force != Vec2(0)) _body->ApplyForceToCenter(ToMetres(std::exchange(body._force, Vec2(0))), true);
}

void Solid::UpdateJoint() {
    const Ref<TargetJoint> joint = _rigidBody->GetComponent<TargetJoint>();
    if (!joint || !joint->IsActiveAndEnabled() || _rigidBody->isKinematic) {
        if (_joint) _ground.GetWorld()->DestroyJoint(std::exchange(_joint, nullptr));
        return;
    }
    if (!_joint) CreateJoint();
    if (!joint->target) joint->target = _pose.position;

    float stiffness = 0, damping = 0;
    b2LinearStiffness(stiffness, damping, joint->frequency, joint->dampingRatio, &_ground, _body);
    _joint->SetStiffness(stiffness);
    _joint->SetDamping(damping);
    _joint->SetTarget(ToMetres(*joint->target));
    const float maxForce = joint->maxForce / UNITS_PER_METRE;
    // Box2D wakes the body for a new target but not for a new force limit.
    if (maxForce != _joint->GetMaxForce()) _body->SetAwake(true);
    _joint->SetMaxForce(maxForce);
}

// `UpdateJoint` sets the real target right afterwards; starting at the body's origin makes that
// the point which is pulled there.
void Solid::CreateJoint() {
    b2MouseJointDef definition;
    definition.bodyA = &_ground;
    definition.bodyB = _body;
    // Box2D fastens the joint to the point of the body that lies under its first target.
    definition.target = _body->GetPosition();
    _joint = static_cast<b2MouseJoint*>(_ground.GetWorld()->CreateJoint(&definition));
}
