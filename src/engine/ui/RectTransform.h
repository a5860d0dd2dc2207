#pragma once

#include "engine/scene/Component.h"

/// Implemented by a component that has a size of its own, as an image has its sprite's.
class NativelySized {
public:
    /// In the object's own units; empty when there is nothing to go by.
    virtual Rect NativeRect() const = 0;

protected:
    ~NativelySized() = default;
};

/// Gives an object a rectangle around its position. Images and canvases add one if they find none.
///
/// The transform stays the one record of where the object is, so `position:` and tweens work as anywhere
/// else; the anchored position is just another way to read and write it. What `size` and `pivot` leave
/// unset follows the sprite.
class RectTransform : public Component {
public:
    /// The object's own, added if it has none.
    static Ref<RectTransform> Of(Ref<SceneObject> object);

    /// In the object's own units.
    Rect LocalRect() const;
    /// Sets size and pivot at once.
    void SetLocalRect(const Rect& rect);
    /// The upright box around it in the world.
    Rect WorldRect() const { return object->LocalToWorld().Bounds(LocalRect()); }
    /// Whether a world point lies inside or at most `padding` of the object's own units outside.
    bool Contains(Vec2 point, Vec2 padding = Vec2(0)) const;

    Vec2 Size() const;
    /// Children keep their anchored positions.
    void SetSize(Vec2 size);
    /// Where in the rectangle the object's position lies, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    /// Places in the parent's rectangle, counted like the pivot. Where they differ, the rectangle stretches with
    /// its parent, and the authored `size` is added to the span between them.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// The position, measured from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    void Awake() override;
    std::string CheckFields() const override;

private:
    Rect NativeRect() const;
    Rect ParentRect() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    /// Runs a change of the rectangle and moves the children along with their anchors.
    void Reshape(const std::function<void()>& change);

    std::optional<Vec2> _size;
    std::optional<Vec2> _pivot;
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    /// Authored in place of `position`; it goes into the transform when the component wakes.
    std::optional<Vec2> _anchoredPosition;

    COMPONENT(RectTransform, _size, _pivot, _anchorMin, _anchorMax, _anchoredPosition)
};
