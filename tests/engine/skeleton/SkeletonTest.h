#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "support/EngineTest.h"

/// Bakes a small made-up animal with the real baker.
class SkeletonTest : public EngineTest {
protected:
    SkeletonTest();

    /// Bakes `yaml` as the file `test.skeleton.yaml`, and returns the baker's complaints: none if all is well.
    std::string Bake(std::string_view yaml);
    /// An actor of the animal's rig; `yaml` is the rest of its skeleton file.
    Ref<SkeletonView> Actor(const std::string& yaml);

    TemporaryFolder sources;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.1f;
}
