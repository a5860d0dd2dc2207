#pragma once

#include "engine/scene/Component.h"

/// Marks a pen toggle of a drawing board.
class PenSetting : public Component {
public:
    /// The pen's picture keeps its own colours: the pen then paints white, which leaves them as they are.
    bool isRawImg = false;

    COMPONENT(PenSetting, isRawImg)
};
