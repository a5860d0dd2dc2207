#pragma once

#include "foundation/input/PointerExtensionMethod.h"

class UserInput;

struct UserInputEventData {
    Ref<UserInput> userInput;
    /// Keep it while the finger is down; `PointerExtensionMethod::WrapPointer(pointer).worldPosition` follows it.
    PointerRef pointer;
};

/// A touch target: while it is enabled, it hears of the presses within the upright box of its object's collider,
/// unless the UI or a blocking target takes them first. See `UserInputController` for the order.
class UserInput : public Component {
public:
    Event<UserInputEventData> onPressed;
    /// Wherever the finger lifts, provided that the target is enabled then.
    Event<UserInputEventData> onReleased;
    /// A press that reaches this target goes no further.
    bool isBlock = false;

    /// The pointers that pressed it and are still down, oldest first.
    const std::vector<PointerRef>& PressedPointers() const { return _pressedPointers; }
    bool IsPressed() const { return !_pressedPointers.empty(); }
    bool Holds(const PointerRef& pointer) const;
    /// For a world point; edges count.
    bool CheckIsPointInBounds(Vec2 point) const;

    /// Negative when this target is in front of the other.
    virtual int CompareTo(Ref<UserInput> compareInput) const;
    virtual void Press(PointerRef pointer);
    virtual void Release(PointerRef pointer);
    /// Lets go of a pointer without a word.
    void Forget(const PointerRef& pointer);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Collider> targetCollider;
    std::vector<PointerRef> _pressedPointers;

    COMPONENT(UserInput, onPressed, onReleased, isBlock)
};
