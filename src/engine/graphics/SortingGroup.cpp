/*
 * Climbs from an object through its parents to the first enabled group, passing over disabled
 * ones; empty if there is none.
 */
#include "engine/graphics/SortingGroup.h"

Ref<SortingGroup> SortingGroup::Around(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (const Ref<SortingGroup>& group : object->GetComponents<SortingGroup>()) {
            if (group->IsEnabled()) return group;
        }
    }
    return {};
}
