#pragma once

#include "engine/scene/Component.h"

/// A volcano of the scenery that swells and puffs smoke for ever. Its second child is the puff.
class Volcano : public Component {
    void Start() override;

    COMPONENT(Volcano)
};
