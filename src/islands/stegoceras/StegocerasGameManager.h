#pragma once

#include "engine/tween/TweenAnimation.h"
#include "shell/stages/IslandManager.h"

/// The Stegoceras island, the last of the chain: the brick wall, then the duel. Its end leads back to the main
/// scene with the first dinosaur selected.
class StegocerasGameManager : public IslandManager {
public:
    // A panel for trying the scene change by hand; no shipped scene has one.
    bool OnTestUI = false;
    Ref<TweenAnimation> tweenSceneTransferPanel;
    bool isShowSceneTransferPanel = false;

    /// Shows the test panel when `OnTestUI` is set, and hides it otherwise.
    void StartTest();
    /// Plays the panel's tween, or rewinds it, by turns.
    void OnClickTest();

    // Each runs what its stage's clear runs.
    void OnOPClear() { OPGameClear(); }
    void OnGame1Clear() { INGAME01Clear(); }
    void OnGame2Clear() { INGAME02Clear(); }
    void OnEDClear() { EDGameClear(); }

protected:
    Routine WaitForAd() override;

    COMPONENT(StegocerasGameManager, OnTestUI, tweenSceneTransferPanel, isShowSceneTransferPanel, StartTest,
              OnClickTest, OnOPClear, OnGame1Clear, OnGame2Clear, OnEDClear)
};
