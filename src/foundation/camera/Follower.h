#pragma once

#include "engine/scene/Component.h"

namespace Tovan::Game {

/// Keeps its object as far from another as it was when the following began.
class Follower : public Component {
public:
    void StartFollow(Ref<Transform> target);
    void StopFollow() { _isFollow = false; }

private:
    void Update() override;

    bool _isFollow = false;
    Ref<Transform> _target;
    Vec2 camToTargetOffset{0};

    COMPONENT(Follower, StartFollow, StopFollow)
};

}  // namespace Tovan::Game
