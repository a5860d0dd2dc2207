#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Sortable.h"

class Batcher;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// The base of all that is drawn. It shows while it is enabled and its object is active.
class Drawable : public Sortable {
public:
    Color color;
    /// Empty for ordinary blending.
    Asset<Material> material;
    MaskInteraction maskInteraction = MaskInteraction::None;

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Holds all that `Draw` adds, in the object's local space. Nothing is drawn while it is empty or off screen.
    virtual Rect LocalBounds() const = 0;
    Rect WorldBounds() const { return object->LocalToWorld().Bounds(LocalBounds()); }
    /// Holds at least all that `Draw` adds, found more cheaply where the bounds cost as much as drawing: what the
    /// drawing leaves out when it lies off screen.
    virtual Rect ReachBounds() const { return LocalBounds(); }

    /// Adds triangles in the object's local space; the batcher applies transform, `Tint` and material. It is not called
    /// in a simulation, so it must change nothing that the game can see.
    virtual void Draw(Batcher& batcher) = 0;
    virtual Color Tint() const { return color; }

    Drawable* AsDrawable() final { return this; }

    RECORD(Drawable, color, material, maskInteraction, SetAlpha)
};
