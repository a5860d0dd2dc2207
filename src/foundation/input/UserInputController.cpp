/*
 * Routes the pointer events of InputController to the registered touch targets. A press goes to
 * targets whose bounds hold its world point, and each one reached is noted in _holders. The
 * release then goes to registered targets that hold the pointer, and the noted ones drop it in any
 * case.
 */
#include "foundation/input/UserInputController.h"

#include <algorithm>

#include "foundation/input/InputController.h"
#include "foundation/input/SortingRank.h"

namespace {

/// An earlier listener of the same press may have destroyed it.
bool IsGone(Ref<UserInput> input) {
    return !input || input->IsDoomed();
}

}  // namespace

void UserInputController::Awake() {
    PersistentSingleton::Awake();
    InputController::Instance()->pressed.Listen(this, &UserInputController::OnPressed);
    InputController::Instance()->released.Listen(this, &UserInputController::OnReleased);
}

void UserInputController::RemoveUserInput(Ref<UserInput> input) {
    const auto found = std::ranges::find(inputs, input);
    if (found != inputs.end()) inputs.erase(found);
}

void UserInputController::SortingByOrderLayer() {
    std::erase_if(inputs, [](Ref<UserInput> input) { return !input || !input->GetComponent<SortingGroup>(); });
    // Compares the order alone, not the layer. Orders 3, 7, 3 become 7, 3, 3, and the two equal
    // targets keep their sequence.
    std::ranges::stable_sort(inputs, std::greater(),
                             [](Ref<UserInput> input) { return SortingRank::Of(input->object).order; });
}

void UserInputController::OnPressed(const PointerRef& pointer) {
    if (PointerExtensionMethod::IsOverUI(pointer)) return;
    const Vec2 point = PointerExtensionMethod::WrapPointer(pointer).worldPosition;
    // Walks a copy, because a listener may enable, disable or destroy targets and so change inputs
    // during the loop.
    for (const Ref<UserInput>& input : std::vector(inputs)) {
        if (IsGone(input) || !input->CheckIsPointInBounds(point)) continue;
        // Read before Press, whose listeners may destroy the target.
        const bool blocks = input->isBlock;
        _holders.push_back(input);
        input->Press(pointer);
        if (blocks) break;
    }
}

void UserInputController::OnReleased(const PointerRef& pointer) {
    for (const Ref<UserInput>& input : std::vector(inputs)) {
        if (!IsGone(input) && input->Holds(pointer)) input->Release(pointer);
    }
    // A mouse button's record is used again: whoever missed this release must not answer to the next one.
    for (const Ref<UserInput>& holder : _holders) {
        if (holder) holder->Forget(pointer);
    }
    // A target that another pointer still presses stays noted.
    std::erase_if(_holders, [](Ref<UserInput> holder) { return !holder || !holder->IsPressed(); });
}
