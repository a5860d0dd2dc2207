#pragma once

#include "shell/stages/IslandManager.h"

/// The Therizinosaurus island: the care game, the carving game, then the juice game.
class TherizinosaurusGameManager : public IslandManager {
    COMPONENT(TherizinosaurusGameManager)
};
