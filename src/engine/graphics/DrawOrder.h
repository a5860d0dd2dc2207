#pragma once

#include "engine/graphics/Drawable.h"

/// Puts the scene's enabled drawables in order; see `Sortable`.
class DrawOrder {
public:
    /// Back to front. The list is good until the next call, and until game code runs.
    const std::vector<Drawable*>& Sort();

    /// Sorts the whole scene to find out; for many questions, `Sort` once.
    static bool IsInFront(Ref<Drawable> one, Ref<Drawable> other);

private:
    /// Groups are numbered from 1 as they are met; 0 is the scene.
    struct Entry {
        int group;
        int layer, order;
        float z;
        int place;
        /// Null for a group.
        Drawable* drawable;
        int ownGroup;
    };

    void Collect(const SceneObject& object, int group, float parentZ);
    void Unfold(int group);

    std::vector<Entry> _entries;
    int _groupCount = 0;
    std::vector<Drawable*> _sorted;
};
