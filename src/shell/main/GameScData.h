#pragma once

#include "engine/scene/Reflection.h"
#include "engine/tween/Ease.h"

/// Editor data with an ease for jumps; nothing reads it.
struct GameScData {
    Ease JumpEaseType() const { return jumpEaseType; }

    Ease jumpEaseType = Ease::Linear;

    DATA_OBJECT(GameScData, jumpEaseType)
};
