#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Moves its object round and round through the places of its children, as they stood when it woke.
class LocalPath : public Component {
public:
    /// Once a lap.
    Event<> OnStep;
    /// In the world.
    std::vector<Vec3> paths;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(LocalPath, OnStep, paths)
};
