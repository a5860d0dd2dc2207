#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

/// The rhythm game's result: one to three stars and the share of notes hit, with a button to go on.
class Popup : public Component {
public:
    /// Each has the empty star as child 0 and the full star as child 1.
    std::vector<Ref<SceneObject>> _startObjs;
    Ref<Text> _scoreTxt;
    Ref<Button> _confirmBtn;

    /// Fills the first `count` stars.
    void SetStarCount(int count);
    /// At least three digits, with leading zeros.
    void SetScore(int score);
    void SetButtonEvent(Action callback);

    COMPONENT(Popup, _startObjs, _scoreTxt, _confirmBtn)
};
