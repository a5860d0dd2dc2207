#pragma once

#include "engine/graphics/Sortable.h"

/// Makes all that is drawn on and below its object take one place in the drawing order. Groups nest.
class SortingGroup : public Sortable {
public:
    /// Sorted with the whole scene, whatever groups lie above it.
    bool sortAtRoot = false;

    /// The innermost enabled group on or above an object.
    static Ref<SortingGroup> Around(Ref<SceneObject> object);

    SortingGroup* AsGroup() override { return this; }

    COMPONENT(SortingGroup, sortAtRoot)
};
