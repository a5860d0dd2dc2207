#pragma once

#include "engine/core/Service.h"
#include "engine/ui/UiPointer.h"

class Graphic;
struct Touch;

/// Sends the frame's pointer events to the UI. Game code asks `Ui`.
class UiSystem : public Service<UiSystem> {
public:
    void Dispatch();
    /// Null when there is no such pointer in this frame.
    const UiPointer* Find(int pointerId) const;

    /// The enabled ones. They enter and leave by themselves.
    std::vector<Ref<Graphic>> graphics;
    /// The input field that the keyboard writes into, if any; see `InputField`.
    Ref<Component> keyboardFocus;

private:
    UiPointer& PointerOf(int pointerId);
    void Follow(const Touch& press);
    bool IsHeld(Ref<SceneObject> control) const;

    std::vector<UiPointer> _pointers;
};
