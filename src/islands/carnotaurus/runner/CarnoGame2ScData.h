#pragma once

#include "engine/scene/Reflection.h"
#include "engine/tween/Ease.h"

namespace Tovan::Dino::Carnotaurus::Game2 {

/// The runner's tuning, all of it from the game's file "runner/tuning". The speeds are engine time scales.
struct CarnoGame2ScData {
    float carnoDefaultSpeed = 0;
    float carnoBoostSpeed = 0;
    /// The carnotaur's uniform scale in a fever.
    float carnoBoostScale = 0;
    Ease jumpEaseType = Ease::Linear;
    /// Seconds.
    float jumpDuration = 0;
    /// Units.
    float jumpPower = 0;

    float CarnoDefaultSpeed() const { return carnoDefaultSpeed; }
    float CarnoBoostSpeed() const { return carnoBoostSpeed; }
    float CarnoBoostScale() const { return carnoBoostScale; }
    Ease JumpEaseType() const { return jumpEaseType; }
    float JumpDuration() const { return jumpDuration; }
    float JumpPower() const { return jumpPower; }

    DATA_OBJECT(CarnoGame2ScData, carnoDefaultSpeed, carnoBoostSpeed, carnoBoostScale, jumpEaseType, jumpDuration,
                jumpPower)
};

}  // namespace Tovan::Dino::Carnotaurus::Game2
