#pragma once

#include "engine/scene/Component.h"

// Labels without any effect on the running game.

class AdsInfo : public Component {
    COMPONENT(AdsInfo)
};

class ImageChanger : public Component {
    COMPONENT(ImageChanger)
};

/// Tells an editor that a field is not to be changed: ever, or only while the game runs.
struct ReadOnlyAttribute {
    bool runtimeOnly = false;
};
