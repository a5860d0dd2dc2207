#pragma once

#include "engine/scene/Component.h"

class Drawable;
class SortingGroup;

/// Has a place in the drawing order. The higher layer is in front, then the higher order, then the smaller z, then
/// whatever comes later in the hierarchy.
class Sortable : public Component {
public:
    int sortingLayer = 0;
    int order = 0;

    /// The group within which this is sorted; empty when it is sorted with the whole scene.
    Ref<SortingGroup> Group() const;

    virtual Drawable* AsDrawable() { return nullptr; }
    virtual SortingGroup* AsGroup() { return nullptr; }

    RECORD(Sortable, sortingLayer, order)
};
