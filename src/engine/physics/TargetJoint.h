#pragma once

#include "engine/scene/Component.h"

/// A spring that pulls the `RigidBody` of its object towards a point.
class TargetJoint : public Component {
public:
    /// In the world. Until it is set, the joint holds the body where its first step finds it.
    std::optional<Vec2> target;
    /// In the units of `RigidBody::AddForce`; 0 lets the body go.
    float maxForce = 10000;
    /// Swings a second: the higher, the stiffer.
    float frequency = 5;
    /// 1 arrives without swinging; less overshoots.
    float dampingRatio = 1;

    std::string CheckFields() const override {
        return maxForce >= 0 && frequency > 0 && dampingRatio >= 0 ? "" : "expected settings above 0";
    }

    COMPONENT(TargetJoint, target, maxForce, frequency, dampingRatio)
};
