#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

/// A sheet that takes as many markers in a cell as its dropdown has characters; the tool's flow does not use it.
class CustomMusicSheet : public Component {
public:
    int iMaxCharacterList = 2;

    void Awake() override {
        if (_characterDropDown) iMaxCharacterList = int(_characterDropDown->options.size());
    }

private:
    // Set in the scene but not read.
    Ref<Button> _curPressedBtn;
    Ref<Dropdown> _characterDropDown;

    COMPONENT(CustomMusicSheet, iMaxCharacterList, _curPressedBtn, _characterDropDown)
};
