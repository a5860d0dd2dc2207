#pragma once

#include "foundation/widgets/CustomButton.h"

/// A home button with a confirm panel of its own, for a scene that has no `PopUpPanel`.
class HomeButton : public Component {
public:
    Ref<CustomButton> homebutton;
    /// Content binds its click to `YesButtonDown`.
    Ref<CustomButton> YesButton;
    Ref<CustomButton> NoButton;
    Ref<SceneObject> SelectPanel;

    /// Pauses all but the button's own click, and shows the panel.
    void HomeButtonClick();
    /// Does nothing until `SetTouchEnable` has allowed it, nor a second time.
    void YesButtonDown();
    void NoButtonDown();
    Routine CLoadMainScene();
    void SetTouchEnable(bool isTouchEnable) { _isTouchEnable = isTouchEnable; }
    void GameQuit();

private:
    void Awake() override;
    bool MayLeave() const { return _isTouchEnable && !_isLoadScene; }

    bool _isLoadScene = false;
    bool _isTouchEnable = false;

    COMPONENT(HomeButton, homebutton, YesButton, NoButton, SelectPanel, _isTouchEnable, HomeButtonClick, YesButtonDown,
              NoButtonDown, SetTouchEnable, GameQuit)
};
