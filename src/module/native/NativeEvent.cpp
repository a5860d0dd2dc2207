/*
 * Undoes one listener registration at a time, found by its owner and method; an unknown pair
 * changes nothing.
 */
#include "module/native/NativeEvent.h"

#include <algorithm>

namespace Tovan::Module::Native {

void NativeEvent::RemoveListener(Owner owner, Method method) {
    const auto found = std::ranges::find_if(
        _listeners, [&](const Listener& listener) { return listener.owner == owner && listener.method == method; });
    if (found == _listeners.end()) return;
    // The id lives in the entry, so it is used before the entry is erased.
    introVideoEvent.Remove(found->id);
    _listeners.erase(found);
}

}  // namespace Tovan::Module::Native
