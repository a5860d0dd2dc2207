/*
 * Finds the group a sortable belongs to; a group starts looking at its parent object, since it
 * could otherwise find itself.
 */
#include "engine/graphics/Sortable.h"

#include "engine/graphics/SortingGroup.h"

Ref<SortingGroup> Sortable::Group() const {
    const auto* group = dynamic_cast<const SortingGroup*>(this);
    if (!group) return SortingGroup::Around(object);
    return group->sortAtRoot ? Ref<SortingGroup>() : SortingGroup::Around(object->Parent());
}
