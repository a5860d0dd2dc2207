#pragma once

#include "engine/scene/SceneObject.h"

/// Small things that the island's games share.
namespace ElasmosaurusTools {

/// Of a move over `distance` units at `speed` units a second; at once for a speed of 0.
inline float SecondsFor(float distance, float speed) {
    return speed > 0 ? distance / speed : 0;
}

/// Deactivates every object below `parent`, so that a pooled item's next showing activates only the look it draws.
inline void DeactivateBelow(Ref<SceneObject> parent) {
    for (const Ref<SceneObject>& child : parent->Children()) {
        DeactivateBelow(child);
        child->SetActive(false);
    }
}

}  // namespace ElasmosaurusTools
