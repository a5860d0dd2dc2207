#pragma once

#include "shell/stages/IslandManager.h"

namespace Tovan::Dino::Carnotaurus {

/// The Carnotaurus island: the feeding game, then the runner.
class Manager : public IslandManager {
    COMPONENT(Manager)
};

}  // namespace Tovan::Dino::Carnotaurus
