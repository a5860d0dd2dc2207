#pragma once

#include "shell/stages/IslandManager.h"

/// The Gallimimus island: the catching game under the fruit tree, then the chase.
class GallimimusGameManager : public IslandManager {
    COMPONENT(GallimimusGameManager)
};
