#pragma once

#include "engine/core/Service.h"
#include "engine/input/InputState.h"

/// The one way in for input, from the platform and from tests alike. Game code reads `Input`.
class InputSystem : public Service<InputSystem> {
public:
    /// The next frames see the event.
    void Push(InputEvent event);
    void BeginFrame() { state.BeginFrame(); }

    InputState state;
    /// A platform without a mouse clears this before the first scene.
    bool isMousePresent = true;
    /// See `Input::SetTextInputEnabled`; the platform follows it.
    bool wantsText = false;
};
