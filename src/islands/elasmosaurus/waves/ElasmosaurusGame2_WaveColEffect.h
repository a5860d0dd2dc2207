#pragma once

#include "engine/graphics/SortingGroup.h"
#include "engine/skeleton/SkeletonView.h"

/// The splash of a stone or a bomb that sinks into the waves. It goes once it has played.
class ElasmosaurusGame2_WaveColEffect : public Component {
public:
    Ref<SkeletonView> skelAni;

    /// Draws it among the waves of that order and plays it once.
    void PlayEffect(int layerOrder);

private:
    void Awake() override { _sortingGroup = GetComponent<SortingGroup>(); }

    Ref<SortingGroup> _sortingGroup;

    COMPONENT(ElasmosaurusGame2_WaveColEffect, skelAni)
};
