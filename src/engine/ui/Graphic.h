#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/ui/RectTransform.h"

/// A piece of UI that fills the rectangle of its object, and that pointers can land on.
class Graphic : public Drawable, public NativelySized {
public:
    /// While enabled it takes the presses in its rectangle, however transparent it is, and shields all behind it.
    bool raycastTarget = true;
    /// How far beyond its rectangle it still takes them: small fingers aim badly.
    Vec2 raycastPadding{0};
    /// Darkens the picture beside `color`; a control shows its state with it.
    Color stateTint;

    Ref<RectTransform> GetRectTransform() const { return _rect ? _rect : RectTransform::Of(object); }
    /// Gives the rectangle the picture's own size.
    void SetNativeSize();
    bool TakesPressAt(Vec2 worldPoint) const;

    Rect LocalBounds() const override { return GetRectTransform()->LocalRect(); }
    Color Tint() const override { return color * stateTint; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RectTransform> _rect;

    RECORD(Graphic, raycastTarget, raycastPadding, SetNativeSize)
};
