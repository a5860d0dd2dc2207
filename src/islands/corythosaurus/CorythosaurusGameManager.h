#pragma once

#include "shell/stages/IslandManager.h"

/// The Corythosaurus island: the germs, the cheering and bubble dance, then the rhythm game. The germ game's germs
/// and the cheering game's gauge are taken down before each slides out.
class CorythosaurusGameManager : public IslandManager {
public:
    /// Leaves the shortcut's step where it was.
    void INGAME02Clear() override {
        const int stage = currentStage;
        IslandManager::INGAME02Clear();
        currentStage = stage;
    }

    // The scene may bind these to buttons of its own; the manager's own listeners drive the flow.

    void OnOPClear() { OPGameClear(); }
    void OnGame1Clear() { INGAME01Clear(); }
    void OnGame2Clear() { INGAME02Clear(); }
    void OnGame3Clear() { INGAME03Clear(); }
    void OnEDClear() { EDGameClear(); }

    COMPONENT(CorythosaurusGameManager, OnOPClear, OnGame1Clear, OnGame2Clear, OnGame3Clear, OnEDClear)
};
