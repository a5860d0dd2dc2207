/*
 * Stores the distance to the target once and reapplies it on each update while following, without
 * any smoothing.
 */
#include "foundation/camera/Follower.h"

namespace Tovan::Game {

void Follower::StartFollow(Ref<Transform> target) {
    camToTargetOffset = target->Position() - object->Position();
    _target = target;
    _isFollow = true;
}

void Follower::Update() {
    if (_isFollow && _target) object->SetPosition(_target->Position() - camToTargetOffset);
}

}  // namespace Tovan::Game
