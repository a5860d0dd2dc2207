#pragma once

#include <string>

#include "engine/graphics/Text.h"
#include "foundation/core/Constants.h"

/// How an island ends: by its ending card or the skip button, once, and on to the next island.
/// `IslandManager` adds the way there.
class GameManager : public Component {
public:
    /// The question of the pause popup.
    Ref<Text> popupTxt;
    /// Both carry a `Button`, and the skip button a `CustomButton` too.
    Ref<SceneObject> homeButton;
    Ref<SceneObject> skipButton;

    void Start() override { Settings(); }
    /// Wires the skip button and words the popup's question.
    void Settings();

    // What each stage's clear event runs.
    virtual void OPGameClear() {}
    virtual void INGAME01Clear() {}
    virtual void INGAME02Clear() {}
    virtual void INGAME03Clear() {}
    /// Also run by the skip button. Only the first call leaves, and none once the child has chosen to go home.
    virtual void EDGameClear();

    // Nothing reads these.
    static std::string currentStageStr;

protected:
    bool isEndGame = false;

    /// The way out of a finished island: a pause, a fade and the next island's scene.
    virtual Routine WaitForAd();
    /// The dinosaur after the selected one on the main scene's carousel; after the last comes the first.
    static Constants::DinosaurType NextDinosaur();
    static void SelectNextDinosaur();
    /// The carousel's saved places move on by one, the last becoming the first, as the selection moves on by one.
    static void RotateSavedPositions();

private:
    void Skip();
    void DisableSkipButton();

    bool _isLeaving = false;

    RECORD(GameManager, popupTxt, homeButton, skipButton)
};
