#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/skeleton/SkeletonView.h"

/// Builds the title screen's dinosaur: a skeletal character idling on "1", with a box to touch.
class Dinosaur {
public:
    /// The character is handed back through `spineAnimation`. With an `actionCall` a touch detector, disabled at
    /// first, runs it on each press.
    static void InitMain(Ref<Transform> parent, Ref<SkeletonView>& spineAnimation, const Asset<SkeletonData>& assetData,
                         float pos_x, float pos_y, float pos_z, const std::string& name, int sortOrder,
                         Action actionCall = {});
};
