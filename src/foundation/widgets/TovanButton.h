#pragma once

#include "engine/physics/ColliderPointer.h"
#include "engine/ui/PointerHandler.h"

namespace Tovan {

/// A button that grows while it is pressed, on a graphic or on a collider.
class TovanButton : public Component, public PointerHandler, public DragHandler, public MouseHandler {
public:
    enum class EButtonType { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Pressed, Disabled };

    /// Nothing reads it.
    EButtonType transition = EButtonType::None;
    /// Read when the pointer next comes, goes, presses or lets go.
    bool interactable = true;
    bool playClickSound = true;
    float pressedScale = 1.1f;
    /// Seconds of each change of scale.
    float duration = 0.1f;
    /// The nearest thing above it that scrolls; the button passes its drags on.
    Ref<DragHandler> ScrollRectParent;
    Action onClick;

    void OnDrag(const PointerEventData& event) override { Forward(&DragHandler::OnDrag, event); }
    void OnBeginDrag(const PointerEventData& event) override { Forward(&DragHandler::OnBeginDrag, event); }
    void OnEndDrag(const PointerEventData& event) override { Forward(&DragHandler::OnEndDrag, event); }

    void OnPointerDown(const PointerEventData&) override { Note(_isPressed, true); }
    void OnPointerUp(const PointerEventData&) override { Note(_isPressed, false); }
    void OnPointerEnter(const PointerEventData&) override { Note(_onHover, true); }
    void OnPointerExit(const PointerEventData&) override { Note(_onHover, false); }
    void OnMouseDown() override { Note(_isPressed, true); }
    void OnMouseUp() override { Note(_isPressed, false); }

protected:
    void Awake() override;

private:
    void OnMouseEnter() override { Note(_onHover, true); }
    void OnMouseExit() override { Note(_onHover, false); }

    /// Sets one of the two flags and goes to the state that they ask for.
    void Note(bool& flag, bool value);
    void Forward(void (DragHandler::*step)(const PointerEventData&), const PointerEventData& event) const;

    Vec2 _originScale{1};
    bool _isPressed = false;
    bool _onHover = false;
    SelectionState _curState = SelectionState::Normal;

    COMPONENT(TovanButton, transition, interactable, playClickSound, pressedScale, duration)
};

}  // namespace Tovan
