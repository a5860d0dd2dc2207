#pragma once

#include "engine/scene/Reflection.h"

namespace Tovan::Dino::Carnotaurus::Game1 {

/// The feeding game's tuning, from the game's file "feeding/tuning".
struct CarnoGame1ScData {
    /// The meat eaten that ends the game; a whole number.
    float maxNumOfFood = 0;

    float MaxNumOfFood() const { return maxNumOfFood; }

    DATA_OBJECT(CarnoGame1ScData, maxNumOfFood)
};

}  // namespace Tovan::Dino::Carnotaurus::Game1
