#pragma once

#include "engine/scene/Component.h"

/// The dinosaur of the care game; the stage plays its skeleton, and it has nothing of its own to do.
class TherizinosaurusGame1_Therizino : public Component {
    COMPONENT(TherizinosaurusGame1_Therizino)
};
