/*
 * Registers a touch target with UserInputController while it is enabled and keeps the pointers
 * that press it. The controller tests the bounds, then calls Press and later Release, which update
 * the list before they raise their events.
 */
#include "foundation/input/UserInput.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/camera/VisualBounds.h"
#include "foundation/input/SortingRank.h"
#include "foundation/input/UserInputController.h"

void UserInput::Awake() {
    targetCollider = GetComponent<Collider>();
    if (!targetCollider) Log::Error("the touch target '{}' needs a collider", object->Path());
}

void UserInput::OnEnable() {
    UserInputController::Instance()->AddUserInput(this);
}

// Pointers still held stay in the list here; the controller has them forgotten when they lift.
void UserInput::OnDisable() {
    if (UserInputController::IsInstanceExist()) UserInputController::Instance()->RemoveUserInput(this);
}

bool UserInput::Holds(const PointerRef& pointer) const {
    return std::ranges::count(_pressedPointers, pointer) > 0;
}

bool UserInput::CheckIsPointInBounds(Vec2 point) const {
    // A target without a collider contains no point, so it gets no presses from the controller.
    return targetCollider && targetCollider->BoundsContain(point);
}

int UserInput::CompareTo(Ref<UserInput> compareInput) const {
    const bool hasBounds = !!GetComponent<VisualBounds>();
    if (hasBounds != !!compareInput->GetComponent<VisualBounds>()) return hasBounds ? -1 : 1;

    const SortingRank own = SortingRank::Of(object);
    const SortingRank other = SortingRank::Of(compareInput->object);
    // Subtracts its own value from the other's, so layer 2 against layer 1 gives -1, in front.
    // Equal ranks give 0.
    return own.layer != other.layer ? other.layer - own.layer : other.order - own.order;
}

void UserInput::Press(PointerRef pointer) {
    _pressedPointers.push_back(pointer);
    onPressed({this, pointer});
}

void UserInput::Release(PointerRef pointer) {
    Forget(pointer);
    onReleased({this, pointer});
}

void UserInput::Forget(const PointerRef& pointer) {
    const auto found = std::ranges::find(_pressedPointers, pointer);
    if (found != _pressedPointers.end()) _pressedPointers.erase(found);
}
