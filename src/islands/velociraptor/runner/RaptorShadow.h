#pragma once

#include "engine/scene/Component.h"

namespace Tovan::Dino::Velocirpator {

/// The raptor's shadow on the ground beneath it, smaller and fainter the higher it jumps, so that a jump reads at a
/// glance. It lies on the first solid collider below its target's middle.
class RaptorShadow : public Component {
public:
    Ref<SceneObject> target;
    /// Units above the ground at which the shadow has shrunk to `smallest`.
    float fullHeight = 300;
    float smallest = 0.4f;

private:
    void LateUpdate() override;

    COMPONENT(RaptorShadow, target, fullHeight, smallest)
};

}  // namespace Tovan::Dino::Velocirpator
