#pragma once

#include "engine/graphics/Drawable.h"

/// The drawables on and below an object, one kind after the other.
template <class... Kinds>
std::vector<Ref<Drawable>> DrawablesBelow(Ref<Transform> top, bool includeInactive) {
    std::vector<Ref<Drawable>> found;
    const auto add = [&](const auto& ofOneKind) { found.insert(found.end(), ofOneKind.begin(), ofOneKind.end()); };
    (add(top->AsObject()->GetComponentsInChildren<Kinds>(includeInactive)), ...);
    return found;
}
