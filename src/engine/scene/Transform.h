#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Affine.h"
#include "engine/core/Ref.h"

class SceneObject;

/// The place of a scene object: in the tree, and in the plane. Every `Transform` is a `SceneObject`.
/// Units are design units, y up; angles are degrees, counter-clockwise. A negative scale mirrors.
class Transform : public Object {
public:
    using ObjectList = std::vector<std::unique_ptr<SceneObject>>;

    Ref<SceneObject> AsObject() const;

    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);
    void SetLocalX(float x) { SetLocalPosition({x, _position.y}); }
    void SetLocalY(float y) { SetLocalPosition({_position.x, y}); }
    void MoveLocalBy(Vec2 offset) { SetLocalPosition(_position + offset); }
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    /// Depth only breaks ties in drawing: the smaller z is in front.
    float LocalZ() const { return _z; }
    void SetLocalZ(float z) { _z = z; }
    /// A turn about its own vertical axis, in degrees, seen only by what has depth (meshes and their colliders): as
    /// it grows, the side that faces the camera moves to the left. Flat things ignore it.
    float LocalYaw() const { return _yaw; }
    void SetLocalYaw(float degrees) { _yaw = degrees; }

    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }
    void MoveBy(Vec2 offset) { SetPosition(Position() + offset); }
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales up the tree; exact unless a turned object hangs under an unevenly scaled one.
    Vec2 WorldScale() const;
    float Z() const;

    const Affine& LocalToWorld() const;
    /// `LocalToWorld` in depth too, for meshes: the turns about the vertical axes apply first, depth is scaled by the
    /// mean of the two scales, and the world z is `Z()`.
    glm::mat4 LocalToWorld3D() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    /// Empty at the top of the scene.
    Ref<SceneObject> Parent() const;
    Ref<SceneObject> Root() const;
    /// True for the object itself too.
    bool IsChildOf(Ref<Transform> ancestor) const;
    /// Becomes the last child of `parent`, or of the scene when that is empty.
    void SetParent(Ref<Transform> parent, bool keepWorldPlace = true);

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Empty when there is no such child.
    Ref<SceneObject> Child(int index) const;
    /// A list of its own, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// The list itself, for walks that run no game code.
    const ObjectList& OwnedChildren() const { return _children; }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class SceneObject;
    friend class World;

    Transform();
    ~Transform() override;

    /// The list that owns this object: its parent's, or the scene's.
    ObjectList& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void Invalidate();

    Vec2 _position{0};
    Vec2 _scale{1};
    float _rotation = 0;
    float _z = 0;
    float _yaw = 0;
    mutable Affine _localToWorld;
    mutable bool _isStale = true;
    SceneObject* _parent = nullptr;
    ObjectList _children;
};
