#pragma once

#include "engine/scene/Reflection.h"

namespace Tovan::Dino::Compsognathus::Game3 {

/// The lizard hunt's tuning. Times are seconds, speeds units per second.
struct ScData {
    /// Catches that win the game; a whole number.
    float numOfMaxAcqLizard = 0;
    /// Between two tries to bring a new lizard out from behind a stone, give or take the deviation.
    float lizardRespawnInterval = 0;
    float lizardRespawnIntervalDeviation = 0;
    /// Nothing reads it.
    float compsogEatableDinstanceWithLizard = 0;
    /// Without a tap, before the hint.
    float noTouchActionTime = 0;
    float compsogEndMoveSpeed = 0;
    /// The hunter runs to its end spot only when it is farther than this.
    float endingRunnableDistance = 0;

    float NumOfMaxAcqLizard() const { return numOfMaxAcqLizard; }
    float LizardRespawnInterval() const { return lizardRespawnInterval; }
    float LizardRespawnIntervalDeviation() const { return lizardRespawnIntervalDeviation; }
    float CompsogEatableDinstanceWithLizard() const { return compsogEatableDinstanceWithLizard; }
    float NoTouchActionTime() const { return noTouchActionTime; }
    float CompsogEndMoveSpeed() const { return compsogEndMoveSpeed; }
    float EndingRunnableDistance() const { return endingRunnableDistance; }

    DATA_OBJECT(ScData, numOfMaxAcqLizard, lizardRespawnInterval, lizardRespawnIntervalDeviation,
                compsogEatableDinstanceWithLizard, noTouchActionTime, compsogEndMoveSpeed, endingRunnableDistance)
};

}  // namespace Tovan::Dino::Compsognathus::Game3
