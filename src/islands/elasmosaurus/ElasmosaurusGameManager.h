#pragma once

#include "shell/stages/IslandManager.h"

/// The Elasmosaurus island: the feeding game out at sea, the waves at the shore, and the stomach.
class ElasmosaurusGameManager : public IslandManager {
    COMPONENT(ElasmosaurusGameManager)
};
