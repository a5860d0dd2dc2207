/*
 * Keeps each object's local place and derives its world place from the parents above. The flat
 * matrix is cached and rebuilt on demand, while rotation, scale, z and the 3D matrix are worked
 * out anew at each call. Setters of flat values mark the branch stale through `Invalidate`. Moves
 * within the tree pass ownership from one sibling list to another through `Detach`.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

/// Under a mirroring parent a turn goes the other way round.
float Handedness(const Transform& transform) {
    return transform.LocalToWorld().Determinant() < 0 ? -1.f : 1.f;
}

// Under a parent scale of 0 no local scale can reach the wanted one, so the fallback stays.
float Ratio(float wanted, float parent, float fallback) {
    return parent == 0 ? fallback : wanted / parent;
}

}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

Ref<SceneObject> Transform::AsObject() const {
    return static_cast<SceneObject*>(const_cast<Transform*>(this));
}

void Transform::SetLocalPosition(Vec2 position) {
    _position = position;
    Invalidate();
}

void Transform::SetLocalRotation(float degrees) {
    _rotation = degrees;
    Invalidate();
}

void Transform::SetLocalScale(Vec2 scale) {
    _scale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

float Transform::Rotation() const {
    return _parent ? _parent->Rotation() + Handedness(*_parent) * _rotation : _rotation;
}

void Transform::SetRotation(float degrees) {
    // Undoes `Rotation`. Under a mirroring parent at 30 degrees, a wanted 20 is stored as (20 -
    // 30) * -1 = 10, which reads back as 30 - 10 = 20.
    SetLocalRotation(_parent ? (degrees - _parent->Rotation()) * Handedness(*_parent) : degrees);
}

Vec2 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

float Transform::Z() const {
    return _parent ? _parent->Z() + _z : _z;
}

const Affine& Transform::LocalToWorld() const {
    // Rebuilding asks the parent first, so an object with a fresh matrix has fresh ones all the
    // way up. `Invalidate` relies on this when it stops at a stale object.
    if (_isStale) {
        _localToWorld = Affine::From(_position, _rotation, _scale);
        if (_parent) _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _isStale = false;
    }
    return _localToWorld;
}

glm::mat4 Transform::LocalToWorld3D() const {
    glm::mat4 toWorld(1);
    for (const Transform* step = this; step; step = step->_parent) {
        const Affine flat = Affine::From(step->_position, step->_rotation, step->_scale);
        // The geometric mean: a scale of (2, 8) gives a depth of 4.
        const float depth = std::sqrt(std::abs(step->_scale.x * step->_scale.y));
        const float cosine = std::cos(Radians(step->_yaw)), sine = std::sin(Radians(step->_yaw));
        const glm::mat4 turn{{cosine, 0, -sine, 0}, {0, 1, 0, 0}, {sine, 0, cosine, 0}, {0, 0, 0, 1}};
        const glm::mat4 local{{flat.x, 0, 0}, {flat.y, 0, 0}, {0, 0, depth, 0}, {flat.origin, 0, 1}};
        toWorld = local * turn * toWorld;
    }
    // The steps above leave out each object's own z, so the sum is added once, untouched by turns
    // and scales.
    toWorld[3].z += Z();
    return toWorld;
}

void Transform::Invalidate() {
    if (_isStale) return;  // then so is everything below
    _isStale = true;
    for (const auto& child : _children) child->Invalidate();
}

Ref<SceneObject> Transform::Parent() const {
    return _parent;
}

Ref<SceneObject> Transform::Root() const {
    return _parent ? _parent->Root() : AsObject();
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const {
    return this == ancestor.Get() || (_parent && _parent->IsChildOf(ancestor));
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPlace) {
    SceneObject& self = *AsObject();
    if (parent && parent->IsChildOf(this)) return Log::Error("'{}' cannot become its own descendant", self.Name());
    if (!self.IsInScene() || (parent && !parent->AsObject()->IsInScene())) {
        return Log::Error("'{}' cannot move into or out of a template; make a copy first", self.Name());
    }
    if (self.IsLeaving() || (parent && parent->AsObject()->IsLeaving())) return;

    // Measured before the move, since these getters read through `_parent`.
    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    const float rotation = Rotation();
    // `Detach` finds the list through `_parent`, so it runs before that changes; afterwards
    // `Siblings` names the new list.
    std::unique_ptr<SceneObject> owned = Detach();
    _parent = parent ? parent->AsObject().Get() : nullptr;
    Siblings().push_back(std::move(owned));
    Invalidate();
    if (keepWorldPlace) {
        const Vec2 parentScale = _parent ? _parent->WorldScale() : Vec2(1);
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale({Ratio(scale.x, parentScale.x, _scale.x), Ratio(scale.y, parentScale.y, _scale.y)});
    }
    // The new parent may differ in activity. Coming last, this lets components see the final
    // place.
    self.RefreshActive();
}

Transform::ObjectList& Transform::Siblings() const {
    return _parent ? _parent->_children : World::Get()._roots;
}

// The object must be in its list, as `SiblingIndex` gives -1 otherwise. `_parent` stays as it was,
// and the caller has to store the result, or the object is destroyed.
std::unique_ptr<SceneObject> Transform::Detach() {
    ObjectList& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> owned = std::move(*place);
    siblings.erase(place);
    return owned;
}

Ref<SceneObject> Transform::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> Transform::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

int Transform::SiblingIndex() const {
    const ObjectList& siblings = Siblings();
    const auto found = std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.get() == this; });
    return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (SiblingIndex() < 0) return;  // the top of a template
    std::unique_ptr<SceneObject> owned = Detach();
    ObjectList& siblings = Siblings();
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(owned));
}

void Transform::SetAsLastSibling() {
    // One past the end once the object is taken out, which the clamp corrects: with three
    // siblings, 3 becomes 2.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}
