#pragma once

#include "foundation/widgets/CustomButton.h"

/// A yes/no question that pauses the game while it shows. Its visible parts are the children of its object, which
/// itself stays active. See `shell/stages/popup.template.yaml`.
class PopUpPanel : public Component {
public:
    /// The first text below each shows its label. Without a `noButton` neither is wired.
    Ref<CustomButton> yesButton;
    Ref<CustomButton> noButton;
    Event<> onYesButtonDown;
    /// Raised after the panel has hidden itself.
    Event<> onNoButtonDown;
    bool isShowingPopUp = false;
    /// Raised once the panel shows, and once it has hidden, for what plays on outside the game's time: a song.
    Event<> onShown;
    Event<> onHidden;

    void SetVisible();
    void SetNoVisible();
    /// Shows or hides it, except during a screen fade or on the way to the main scene.
    void ShowingPopUpChange();

    /// Leaves the island, once. The panel stays on the screen under the fade.
    void LoadMainScene();
    void ApplicationQuit();
    void PlayButtonSound();

    void Awake() override;

private:
    void OnNo();
    void ShowChildren(bool isShown);

    bool _isLoadScene = false;

    COMPONENT(PopUpPanel, yesButton, noButton, onYesButtonDown, onNoButtonDown, onShown, onHidden, SetVisible,
              SetNoVisible, ShowingPopUpChange, LoadMainScene, ApplicationQuit, PlayButtonSound)
};
