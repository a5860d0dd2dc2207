#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

/// The button of every popup and menu: it clicks and shrinks under the finger, and springs back. It takes the presses
/// on the graphics of its object and below. At rest its object has the scale 1; see `common/button.template.yaml`.
class CustomButton : public Component, public PointerHandler {
public:
    /// While false, as while the screen fades, no button reacts. It lasts across scenes.
    static bool isEnable;
    static void SetEnable(bool enable) { isEnable = enable; }

    Event<> onRectInTouchClick;
    bool isNoScaleChange = false;
    /// Snaps back instead of springing. For buttons that are used in a pause, when tweens stand still.
    bool isNoSmoothAnimation = false;
    bool isWithSound = true;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    static bool IsBlocked();
    void Start() override { rect = GetComponent<RectTransform>(); }
    void Shrink();

    Ref<RectTransform> rect;
    bool _isShrunk = false;
    /// Of the object's own graphic, while the button is shrunk.
    Vec2 _restPadding{0};

    COMPONENT(CustomButton, onRectInTouchClick, isNoScaleChange, isNoSmoothAnimation, isWithSound)
};
