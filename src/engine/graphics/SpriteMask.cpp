/*
 * Keeps the list of enabled masks, which each mask joins and leaves as it is enabled and disabled,
 * and decides which drawables a mask affects, by sorting group and optional range.
 */
#include "engine/graphics/SpriteMask.h"

#include "engine/graphics/SortingGroup.h"

namespace {

std::vector<Ref<SpriteMask>> enabledMasks;

}  // namespace

const std::vector<Ref<SpriteMask>>& SpriteMask::Enabled() {
    return enabledMasks;
}

bool SpriteMask::ActsOn(const Drawable& drawable) const {
    // A drawable in a deeper group stands where that group stands.
    const Ref<SortingGroup> reach = SortingGroup::Around(object);
    const Sortable* sorted = &drawable;
    // Climbs until the drawable, or a group that holds it, lies directly in the mask's own group.
    // Running out of groups first means it is outside.
    for (Ref<SortingGroup> group = sorted->Group(); group != reach; group = sorted->Group()) {
        if (!group) return false;
        sorted = group.Get();
    }
    // Pairs compare the layer first, then the order: with back (0, 5) and front (1, 0), the place
    // (0, 5) is out, while (0, 6) and (1, 0) are in.
    const std::pair place{sorted->sortingLayer, sorted->order};
    return !isCustomRangeActive || (Back() < place && place <= Front());
}

bool SpriteMask::HasSameReachAs(const SpriteMask& other) const {
    return isCustomRangeActive == other.isCustomRangeActive && Back() == other.Back() && Front() == other.Front() &&
           SortingGroup::Around(object) == SortingGroup::Around(other.object);
}

void SpriteMask::OnEnable() {
    enabledMasks.emplace_back(this);
}

void SpriteMask::OnDisable() {
    std::erase(enabledMasks, Ref(this));
}
