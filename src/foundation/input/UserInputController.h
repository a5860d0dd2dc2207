#pragma once

#include "foundation/core/PersistentSingleton.h"
#include "foundation/input/UserInput.h"

/// Hands each press that is not on the UI to the touch targets under it, in the order of its list and up to the
/// first that blocks. The list is in order of enabling until it is sorted.
class UserInputController : public PersistentSingleton<UserInputController> {
public:
    void AddUserInput(Ref<UserInput> input) { inputs.push_back(input); }
    void RemoveUserInput(Ref<UserInput> input);
    /// Puts the highest `SortingGroup` order first. Targets without a group of their own drop out of the list
    /// until they are enabled anew.
    void SortingByOrderLayer();

    void Awake() override;

private:
    void OnPressed(const PointerRef& pointer);
    void OnReleased(const PointerRef& pointer);

    std::vector<Ref<UserInput>> inputs;
    /// All that hold a press, also those that have left `inputs` since.
    std::vector<Ref<UserInput>> _holders;

    COMPONENT(UserInputController)
};
