/*
 * Blends one pose into another in place; `other` needs at least as many bones as this pose.
 */
#include "engine/skeleton/LocalPose.h"

void LocalPose::BlendTowards(const LocalPose& other, float amount) {
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        for (int property = 0; property < BonePose::PROPERTY_COUNT; ++property) {
            float& value = bones[bone].values[property];
            const float goal = other.bones[bone].values[property];
            // Half way from 350 to 10 degrees is 360, not 180.
            value += amount * (property == BonePose::Rotation ? DeltaAngle(value, goal) : goal - value);
        }
    }
}
