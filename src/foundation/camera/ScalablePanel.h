#pragma once

#include "engine/scene/Component.h"

/// Fits a panel of the design size to the screen, once, when it wakes: it moves to the middle of a wider screen
/// and shrinks into a narrower one. It sets the anchored position, so anchor the panel where it should be at 16:9.
class ScalablePanel : public Component {
public:
    /// The anchored position and the scale that it gave the panel.
    Vec2 movePos{0};
    Vec2 rectScale{1};

    Vec2 GetMovePos() const { return movePos; }
    Vec2 GetRectScale() const { return rectScale; }

private:
    void Awake() override;

    COMPONENT(ScalablePanel)
};
