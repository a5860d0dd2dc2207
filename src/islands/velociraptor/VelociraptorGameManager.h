#pragma once

#include "shell/stages/IslandManager.h"

/// The Velociraptor island: the jigsaw, then the runner.
class VelociraptorGameManager : public IslandManager {
    COMPONENT(VelociraptorGameManager)
};
