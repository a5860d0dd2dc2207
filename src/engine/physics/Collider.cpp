/*
 * Builds the world shape of a collider anew for each question, so nothing has to be refreshed when
 * an object moves. WorldShape joins transform and offset and leaves the outline to the subclass's
 * ShapeUnder. Enabling and disabling keep the list in PhysicsSystem that the searches go through.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace {

Shape Polygon(std::vector<Vec2> corners, const Affine& toWorld) {
    for (Vec2& corner : corners) corner = toWorld.Point(corner);
    return {std::move(corners)};
}

}  // namespace

Rect Collider::Bounds() const {
    return IsActiveAndEnabled() ? WorldShape().Bounds() : Rect{object->Position(), object->Position()};
}

bool Collider::BoundsContain(Vec2 point) const {
    const Rect bounds = Bounds();
    // The closest point is the point itself only inside or on the edge. Without the first test, a
    // disabled collider would contain its object's position.
    return !bounds.IsEmpty() && bounds.ClosestPoint(point) == point;
}

std::vector<Ref<Collider>> Collider::Overlapping(Triggers triggers) const {
    const Shape shape = WorldShape();
    std::vector<Ref<Collider>> found;
    for (const Ref<Collider>& other : PhysicsSystem::Get().colliders) {
        const bool isWanted = other.Get() != this && (triggers == Triggers::Include || !other->isTrigger);
        if (isWanted && shape.Overlaps(other->WorldShape())) found.push_back(other);
    }
    return found;
}

Shape Collider::WorldShape() const {
    if (!IsActiveAndEnabled()) return {};
    // The offset is applied first, so the object's scale acts on it: at x 10 with scale 2, an
    // offset of 5 ends up at 20.
    return ShapeUnder(object->LocalToWorld() * Affine{.origin = offset});
}

Ref<RigidBody> Collider::Body() const {
    return object->GetComponentInParent<RigidBody>();
}

void Collider::OnEnable() {
    // A collider that is enabled again goes to the end, and Physics breaks ties by this order.
    PhysicsSystem::Get().colliders.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(PhysicsSystem::Get().colliders, Ref(this));
}

std::string BoxCollider::CheckFields() const {
    return size.x > 0 && size.y > 0 ? "" : "expected a size above 0";
}

Shape BoxCollider::ShapeUnder(const Affine& toWorld) const {
    const Vec2 half = size / 2.f;
    // A size of 100 by 40 gives (-50, -20), (50, -20), (50, 20) and (-50, 20).
    return Polygon({-half, {half.x, -half.y}, half, {-half.x, half.y}}, toWorld);
}

std::string CircleCollider::CheckFields() const {
    return radius > 0 ? "" : "expected a radius above 0";
}

Shape CircleCollider::ShapeUnder(const Affine& toWorld) const {
    // A circle is a single corner with a radius. Radius 50 under scales 2 and 3 becomes 150.
    return {{toWorld.origin}, radius * std::max(glm::length(toWorld.x), glm::length(toWorld.y))};
}

std::string PolygonCollider::CheckFields() const {
    return points.size() >= 3 ? "" : "expected at least three points";
}

Shape PolygonCollider::ShapeUnder(const Affine& toWorld) const {
    // Code can change the points after the check, so too few of them give an empty shape here.
    return points.size() >= 3 ? Polygon(points, toWorld) : Shape{};
}
