#pragma once

#include "shell/stages/IslandManager.h"

/// The Mussaurus island: the leaf game, the maze and the house.
class MussaurusGameManager : public IslandManager {
    COMPONENT(MussaurusGameManager)
};
