#include "engine/skeleton/Skeletons.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonView.h"

void Skeletons::Add(Ref<SkeletonView> view) {
    _views.push_back(view);
}

void Skeletons::Remove(Ref<SkeletonView> view) {
    std::ranges::replace(_views, view, Ref<SkeletonView>());
}

void Skeletons::Update() {
    std::erase(_views, Ref<SkeletonView>());
    // Listeners may add and remove views; those added wait for the next frame.
    for (size_t i = 0, count = _views.size(); i < count; ++i) {
        if (_views[i]) _views[i]->Advance(Time::Delta());
    }
}
