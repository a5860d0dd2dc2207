#pragma once

#include "engine/graphics/SortingGroup.h"

/// How far in front an object's own sorting group puts it; zero without one.
struct SortingRank {
    int layer = 0;
    int order = 0;

    static SortingRank Of(Ref<SceneObject> object) {
        const Ref<SortingGroup> group = object->GetComponent<SortingGroup>();
        return group ? SortingRank{group->sortingLayer, group->order} : SortingRank{};
    }

    auto operator<=>(const SortingRank&) const = default;
};
