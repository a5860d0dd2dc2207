#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

/// Moves a content taller than its viewport up and down, by dragging it or by the mouse wheel over it. The content
/// is kept from leaving a gap at the viewport's top or bottom; one that fits stays at the top.
class ScrollRect : public Component, public PointerHandler, public DragHandler {
public:
    Ref<RectTransform> content;
    /// Its own rectangle unless set.
    Ref<RectTransform> viewport;
    /// Units that one notch of the wheel moves the content.
    float scrollSensitivity = 60;

    /// Moves the content by that many units, up for a positive amount, as far as the bounds allow.
    void ScrollBy(float units);
    void ScrollToTop();
    /// How far the content's top lies above the viewport's, in units; 0 at the top.
    float ScrolledBy() const;

    void Update() override;
    void OnBeginDrag(const PointerEventData& pointer) override { _dragFrom = pointer.worldPosition.y; }
    void OnDrag(const PointerEventData& pointer) override;

private:
    Rect ViewRect() const;

    float _dragFrom = 0;

    COMPONENT(ScrollRect, content, viewport, scrollSensitivity, ScrollBy, ScrollToTop)
};
