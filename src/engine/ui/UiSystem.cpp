#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

void UiSystem::Dispatch() {
    const InputState& input = InputSystem::Get().state;
    const bool mouseHovers = input.IsMouseInUse() && !input.Find(Touch::LEFT_MOUSE_ID);

    // A pointer is kept through the frame of its release, for those who then ask whether it was over the UI.
    const auto isGone = [&](const UiPointer& pointer) {
        return !input.Find(pointer.Id()) && !(mouseHovers && pointer.Id() == Touch::LEFT_MOUSE_ID);
    };
    for (UiPointer& pointer : _pointers) {
        if (isGone(pointer)) pointer.Leave();
    }
    std::erase_if(_pointers, isGone);

    if (mouseHovers) PointerOf(Touch::LEFT_MOUSE_ID).PointAt(input.MousePosition());
    for (const Touch& press : input.Presses()) {
        if (press.fingerId >= Touch::LEFT_MOUSE_ID) Follow(press);
    }
}

const UiPointer* UiSystem::Find(int pointerId) const {
    const auto found = std::ranges::find(_pointers, pointerId, &UiPointer::Id);
    return found == _pointers.end() ? nullptr : &*found;
}

UiPointer& UiSystem::PointerOf(int pointerId) {
    const auto found = std::ranges::find(_pointers, pointerId, &UiPointer::Id);
    return found == _pointers.end() ? _pointers.emplace_back(pointerId) : *found;
}

void UiSystem::Follow(const Touch& press) {
    UiPointer& pointer = PointerOf(press.fingerId);
    pointer.PointAt(press.position);
    if (press.phase == TouchPhase::Began) {
        // Else a hand that comes down on a button would click it once for each finger.
        if (!IsHeld(Handlers<PointerHandler>::Nearest(pointer.Over()).Carrier())) pointer.Press();
    } else if (press.IsOver()) {
        pointer.Release(press.phase == TouchPhase::Canceled);
        if (press.IsFinger()) pointer.Leave();
    } else {
        pointer.Drag();
    }
}

bool UiSystem::IsHeld(Ref<SceneObject> control) const {
    return control && std::ranges::count(_pointers, control, &UiPointer::Held) > 0;
}
