#pragma once

#include "shell/stages/IslandManager.h"

/// The Stegoceras island, the last of the chain: the brick wall, then the duel.
class StegocerasGameManager : public IslandManager {
    COMPONENT(StegocerasGameManager)
};
