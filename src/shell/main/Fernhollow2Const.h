#pragma once

#include "engine/scene/Component.h"

/// Constants of a scene; nothing reads them.
class Fernhollow2Const : public Component {
public:
    /// Seconds.
    static constexpr float FGUAGE_FADE_TIME = 3.0f;

    COMPONENT(Fernhollow2Const)
};
