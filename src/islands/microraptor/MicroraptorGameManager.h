#pragma once

#include "shell/stages/IslandManager.h"

/// The Microraptor island: the flapping game, then the sky lanes.
class MicroraptorGameManager : public IslandManager {
    COMPONENT(MicroraptorGameManager)
};
