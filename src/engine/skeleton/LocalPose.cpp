#include "engine/skeleton/LocalPose.h"

#include <cmath>

void LocalPose::BlendTowards(const LocalPose& other, float amount) {
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        for (int property = 0; property < BonePose::PROPERTY_COUNT; ++property) {
            float& value = bones[bone].values[property];
            const float difference = other.bones[bone].values[property] - value;
            value += amount * (property == BonePose::Rotation ? std::remainder(difference, 360.f) : difference);
        }
    }
}
