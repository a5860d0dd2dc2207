#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

class RigidBody;

/// Whether a search for colliders finds triggers too.
enum class Triggers { Skip, Include };

/// An area of an object, for touches and overlap tests, and solid for bodies unless it is a trigger.
/// Every test follows the transform at once. While disabled or inactive it contains and meets nothing.
class Collider : public Component {
public:
    /// In the object's own units.
    Vec2 offset{0};
    /// Bodies pass through, and `TriggerHandler`s hear of it.
    bool isTrigger = false;

    /// The upright box around it in the world; empty, at the object's position, while it is disabled.
    Rect Bounds() const;
    /// Whether `Bounds` holds a world point, edges included.
    bool BoundsContain(Vec2 point) const;
    /// Whether the exact shape holds a world point.
    bool OverlapPoint(Vec2 point) const { return WorldShape().Contains(point); }
    bool Overlaps(Ref<Collider> other) const { return WorldShape().Overlaps(other->WorldShape()); }
    /// All other colliders that it overlaps, in the order in which they were enabled.
    std::vector<Ref<Collider>> Overlapping(Triggers triggers = Triggers::Skip) const;

    Shape WorldShape() const;
    /// The body of its object or of the nearest parent that has one.
    Ref<RigidBody> Body() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// `toWorld` includes the offset.
    virtual Shape ShapeUnder(const Affine& toWorld) const = 0;

    RECORD(Collider, offset, isTrigger)
};

class BoxCollider : public Collider {
public:
    Vec2 size{100};

    std::string CheckFields() const override;

private:
    Shape ShapeUnder(const Affine& toWorld) const override;

    COMPONENT(BoxCollider, size)
};

/// Stays a circle under an uneven scale, and takes the larger one.
class CircleCollider : public Collider {
public:
    float radius = 50;

    std::string CheckFields() const override;

private:
    Shape ShapeUnder(const Affine& toWorld) const override;

    COMPONENT(CircleCollider, radius)
};

class PolygonCollider : public Collider {
public:
    /// The corners in order, either way round. The outline may be hollow but must not cross itself.
    std::vector<Vec2> points;

    std::string CheckFields() const override;

private:
    Shape ShapeUnder(const Affine& toWorld) const override;

    COMPONENT(PolygonCollider, points)
};
