#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

class SkeletonView;

/// Moves the animations of all enabled skeletons on, once a frame.
class Skeletons : public Service<Skeletons> {
public:
    void Add(Ref<SkeletonView> view);
    void Remove(Ref<SkeletonView> view);
    void Update();

private:
    std::vector<Ref<SkeletonView>> _views;
};
