#pragma once

#include "shell/stages/CommonED.h"
#include "shell/stages/CommonOP.h"
#include "shell/stages/GameManager.h"
#include "shell/stages/Minigame.h"
#include "shell/stages/PopUpPanel.h"

/// Runs an island: the opening, two or three minigames and the ending card, each sliding in as the one before it
/// clears. An island's own manager derives from this and holds only what it does differently; most hold nothing.
/// A minigame that needs a word from its manager overrides `Minigame::SceneStart` or `UnInitScene`.
class IslandManager : public GameManager {
public:
    Ref<CommonOP> opGame;
    Ref<CommonED> edGame;
    Ref<Minigame> inGame01;
    Ref<Minigame> inGame02;
    /// Empty on an island of two minigames.
    Ref<Minigame> inGame03;
    Ref<PopUpPanel> popUpPanel;

    void Awake() override;
    void Start() override;
    void Update() override;
    std::string CheckFields() const override;

    void OPGameClear() override;
    void INGAME01Clear() override;
    void INGAME02Clear() override;
    void INGAME03Clear() override;

    /// Moves both a screen to the left, runs `action` and destroys `originObj`.
    void SlideEffect(Ref<SceneObject> originObj, Ref<SceneObject> newObj, Action action);

    // Aids for developers; no shipped scene has a button for them.

    /// Takes the next step through the island, by `currentStage`. A step whose stage has gone does nothing.
    void ClearButton();
    /// Twinkles after a second.
    Routine T1();

    /// The step that `ClearButton` takes next.
    int currentStage = 1;
    bool buttonEnable = true;

private:
    void SlideOn(Ref<Minigame> cleared, Ref<Minigame> next);
    void SlideToMinigame(Ref<SceneObject> cleared, Ref<Minigame> next);
    void SlideToEnding(Ref<SceneObject> cleared);
    /// The stage is on the screen and has not begun to slide out.
    bool IsCurrent(Ref<Component> stage) const { return stage && stage->object == _currentObj; }
    void BringIn(Ref<SceneObject> stage);
    /// Sends the pictures of the stage after this one ahead, while this one plays, if it holds them back.
    void PrepareAfter(Ref<SceneObject> stage);

    void SendStep(std::string_view message, float lockSeconds);
    void LockClearButton(float seconds);

    Ref<SceneObject> _currentObj;

    RECORD(IslandManager, opGame, edGame, inGame01, inGame02, inGame03, popUpPanel, ClearButton, T1)
};
