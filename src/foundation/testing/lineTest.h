#pragma once

#include "foundation/input/UserInput.h"

/// Drags a touch target, and logs all that lies on the ray from a centre towards the finger.
class lineTest : public Component {
private:
    void Awake() override;
    void Update() override;
    void OnPressed(const UserInputEventData& touch);
    void OnReleased();

    Ref<UserInput> handleInput;
    Ref<Transform> centerTr;
    /// The pointer that holds the target, if any.
    PointerRef curPointer;

    COMPONENT(lineTest, handleInput, centerTr)
};
