/*
 * Flattens the scene tree into one back-to-front list of drawables. `Collect` walks the tree and
 * notes an entry for each drawable and group, one sort brings the entries of a group together, and
 * `Unfold` then starts at group 0 and puts a group's contents where its entry stands.
 */
#include "engine/graphics/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/SortingGroup.h"
#include "engine/scene/World.h"

const std::vector<Drawable*>& DrawOrder::Sort() {
    _entries.clear();
    _sorted.clear();
    _groupCount = 0;
    for (const auto& root : World::Roots()) Collect(*root, 0, 0);
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        // `a.z` and `b.z` are swapped so that a greater z, further away, comes first; `place`
        // settles ties in tree order.
        return std::tie(a.group, a.layer, a.order, b.z, a.place) < std::tie(b.group, b.layer, b.order, a.z, b.place);
    });
    Unfold(0);
    return _sorted;
}

bool DrawOrder::IsInFront(Ref<Drawable> one, Ref<Drawable> other) {
    DrawOrder order;
    const std::vector<Drawable*>& sorted = order.Sort();
    // The search runs from the front, so the smaller iterator is in front; a drawable not found
    // counts as behind all.
    return std::find(sorted.rbegin(), sorted.rend(), one.Get()) <
           std::find(sorted.rbegin(), sorted.rend(), other.Get());
}

void DrawOrder::Collect(const SceneObject& object, int group, float parentZ) {
    if (!object.IsActive()) return;
    const float z = std::isnan(object.LocalZ()) ? parentZ : parentZ + object.LocalZ();
    const size_t first = _entries.size();
    int inner = group;
    for (const auto& component : object.OwnedComponents()) {
        auto* sortable = component->IsEnabled() ? dynamic_cast<Sortable*>(component.get()) : nullptr;
        if (!sortable) continue;
        Entry entry{group,
                    sortable->sortingLayer,
                    sortable->order,
                    z,
                    static_cast<int>(_entries.size()),
                    sortable->AsDrawable()};
        if (const SortingGroup* opened = sortable->AsGroup()) {
            if (inner != group) continue;  // the first group of an object counts
            if (opened->sortAtRoot) entry.group = 0;
            entry.ownGroup = inner = ++_groupCount;
        }
        _entries.push_back(entry);
    }
    // Drawables listed before the group component move into it too; the group's own entry stays
    // outside.
    for (size_t i = first; i < _entries.size(); ++i) {
        if (_entries[i].drawable) _entries[i].group = inner;
    }
    for (const auto& child : object.OwnedChildren()) Collect(*child, inner, z);
}

void DrawOrder::Unfold(int group) {
    // Relies on the entries being sorted by group first.
    auto entry =
        std::partition_point(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.group < group; });
    for (; entry != _entries.end() && entry->group == group; ++entry) {
        entry->drawable ? _sorted.push_back(entry->drawable) : Unfold(entry->ownGroup);
    }
}
