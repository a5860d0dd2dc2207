/*
 * Keeps the actions in the order of their adding, and on a release of Escape runs the last one
 * whose owner still exists.
 */
#include "foundation/util/BackKeys.h"

#include "engine/input/Input.h"

namespace Tovan {

void BackKeys::AddBackKeyFunction(Ref<SceneObject> origin, Action function) {
    backKeys.push_back({origin, std::move(function)});
}

void BackKeys::RemoveBackKey(Ref<SceneObject> origin) {
    std::erase_if(backKeys, [&](const BackKeyConfiguration& entry) { return entry.origin == origin; });
}

void BackKeys::PollBackKey() {
    if (!Input::KeyWentUp(Key::Escape)) return;
    // An action whose owner is gone would swallow the key.
    std::erase_if(backKeys, [](const BackKeyConfiguration& entry) { return entry.action.GetOwner().IsGone(); });
    // Running an action leaves it on the stack, so it answers the next release too unless it has
    // been removed.
    if (!backKeys.empty()) backKeys.back().action();
}

}  // namespace Tovan
