#pragma once

#include "shell/stages/IslandManager.h"

/// The Compsognathus island: the slot stall, the egg shuffle, then the lizard hunt.
class CompsognathusGameManager : public IslandManager {
    COMPONENT(CompsognathusGameManager)
};
