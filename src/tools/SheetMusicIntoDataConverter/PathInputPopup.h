#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

/// A popup that asks for a path; the tool's flow does not use it.
class PathInputPopup : public Component {
public:
    Ref<Text> msgText;
    Ref<Text> placeHolderMsgText;

    /// `action` is not used.
    void InitInfo(const std::string& msg, const std::string& placeHolder, const std::function<void()>& action);

private:
    // Set in the scene but not read.
    Ref<Button> confirmBtn;

    COMPONENT(PathInputPopup, msgText, placeHolderMsgText, confirmBtn)
};
