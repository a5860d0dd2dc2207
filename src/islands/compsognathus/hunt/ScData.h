#pragma once

#include "engine/scene/Reflection.h"

namespace Tovan::Dino::Compsognathus::Game3 {

/// The lizard hunt's tuning. Times are seconds, speeds units per second.
struct ScData {
    /// Catches that win the game; a whole number.
    float numOfMaxAcqLizard = 20;
    /// Between two tries to bring a new lizard out from behind a stone, give or take the deviation.
    float lizardRespawnInterval = 3;
    float lizardRespawnIntervalDeviation = 1;
    /// Nothing reads it.
    float compsogEatableDinstanceWithLizard = 100;
    /// Without a tap, before the hint.
    float noTouchActionTime = 5;
    float compsogEndMoveSpeed = 300;
    /// The hunter runs to its end spot only when it is farther than this.
    float endingRunnableDistance = 50;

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
