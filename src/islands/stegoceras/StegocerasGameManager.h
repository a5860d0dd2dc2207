#pragma once

#include "shell/stages/IslandManager.h"

/// The Stegoceras island, the last of the chain: the brick wall, then the duel. Its end leads back to the main
/// scene with the first dinosaur selected.
class StegocerasGameManager : public IslandManager {
protected:
    Routine WaitForAd() override;

    COMPONENT(StegocerasGameManager)
};
