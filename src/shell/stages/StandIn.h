#pragma once

#include "shell/stages/Minigame.h"

/// Holds the slot of a minigame that is not built yet, and clears by itself.
class StandIn : public Minigame {
    void Start() override { StartEnding(Pass()); }
    void ShowIdleHint() override {}  // it asks for nothing
    Routine Pass() {
        co_await Seconds(2);
        Clear();
    }

    COMPONENT(StandIn)
};
