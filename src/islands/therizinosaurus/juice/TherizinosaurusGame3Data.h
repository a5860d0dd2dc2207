#pragma once

#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"

/// The juice game's tuning, all from its file. Times are seconds.
struct TherizinosaurusGame3Data {
    /// From the start to the tutorial.
    float _gameTutorialStartDelay = 0;
    /// From the tutorial juice reaching the cup to the game proper.
    float _gameTutorialEndDelay = 0;
    /// From the game proper to the start of the spawn timer.
    float _gameStartDelay = 0;
    /// In the drinking: after its narration.
    float _juiceEffectStartDelay = 0;
    /// Of the full cup's shine, and of the drinking.
    float _juiceEffectDuration = 0;
    /// How far the cup drains as the dinosaur drinks, of 1.
    float _drinkJuiceAmount = 0;
    /// From the start of the drinking to the ending.
    float _endingStartDelay = 0;
    /// Of the final joy.
    float _endingHappDuration = 0;
    /// Idle, before the dinosaur beckons and the voice asks.
    float _noTouchDuration = 0;
    /// The pooled fruit.
    Template<> _fruitPrf;
    int _fruitsPoolSize = 0;
    /// The spawn timer's delay.
    float _fruitGenstartDelay = 0;
    /// Between launches.
    float _fruitGenInterval = 0;
    float _fruitGenIntervalDeviation = 0;
    /// Degrees: the lowest launch angle; the highest is 70.
    float _fruitAddForceRanAngle = 0;
    /// Of the launch impulse, either way.
    float _fruitAddForceValueDeviation = 0;
    /// The bound of a half's impulse, either way.
    float _slicedFruitAddForceValue = 0;
    /// The gravity scale of the halves.
    float slicedFruitGravity = 0;
    /// Degrees a second, either way.
    float _fruitAngVeloctiy = 0;
    float bombAngVeloctiy = 0;
    float _slicedFruitAngVeloctiy = 0;
    /// The score that fills the gauge.
    float _maxNumOfFruits = 0;
    /// The chance that a launch is a bomb, 0 to 1.
    float _negatvieItemRatio = 0;
    float _fruitIncreasePoint = 0;
    float _bombDecreasePoint = 0;
    /// The cup sounds with every (this + 1)-th gain.
    int maxCupEffect = 0;

    // Nothing reads these.
    float _endingDelay = 0;
    float _fruitSliceDistance = 0;

    float GameTutorialStartDelay() const { return _gameTutorialStartDelay; }
    float GameTutorialEndDelay() const { return _gameTutorialEndDelay; }
    float GameStartDelay() const { return _gameStartDelay; }
    float JuiceEffectStartDelay() const { return _juiceEffectStartDelay; }
    float JuiceEffectDuration() const { return _juiceEffectDuration; }
    float DrinkJuiceAmount() const { return _drinkJuiceAmount; }
    float EndingStartDelay() const { return _endingStartDelay; }
    float EndingHappDuration() const { return _endingHappDuration; }
    float EndingDelay() const { return _endingDelay; }
    float NoTouchDuration() const { return _noTouchDuration; }
    const Template<>& FruitPrf() const { return _fruitPrf; }
    float FruitSliceDistance() const { return _fruitSliceDistance; }
    int FruitsPoolSize() const { return _fruitsPoolSize; }
    float FruitGenstartDelay() const { return _fruitGenstartDelay; }
    float FruitGenInterval() const { return _fruitGenInterval; }
    float FruitGenIntervalDeviation() const { return _fruitGenIntervalDeviation; }
    float FruitAddForceRanAngle() const { return _fruitAddForceRanAngle; }
    float FruitAddForceValueDeviation() const { return _fruitAddForceValueDeviation; }
    float SlicedFruitAddForceValue() const { return _slicedFruitAddForceValue; }
    float SlicedFruitGravity() const { return slicedFruitGravity; }
    float FruitAngVeloctiy() const { return _fruitAngVeloctiy; }
    float BombAngVeloctiy() const { return bombAngVeloctiy; }
    float SlicedFruitAngVeloctiy() const { return _slicedFruitAngVeloctiy; }
    float MaxNumOfFruits() const { return _maxNumOfFruits; }
    float NegatvieItemRatio() const { return _negatvieItemRatio; }
    float FruitIncreasePoint() const { return _fruitIncreasePoint; }
    float BombDecreasePoint() const { return _bombDecreasePoint; }
    int MaxCupEffect() const { return maxCupEffect; }

    DATA_OBJECT(TherizinosaurusGame3Data, _gameTutorialStartDelay, _gameTutorialEndDelay, _gameStartDelay,
                _juiceEffectStartDelay, _juiceEffectDuration, _drinkJuiceAmount, _endingStartDelay, _endingHappDuration,
                _endingDelay, _noTouchDuration, _fruitPrf, _fruitSliceDistance, _fruitsPoolSize, _fruitGenstartDelay,
                _fruitGenInterval, _fruitGenIntervalDeviation, _fruitAddForceRanAngle, _fruitAddForceValueDeviation,
                _slicedFruitAddForceValue, slicedFruitGravity, _fruitAngVeloctiy, bombAngVeloctiy,
                _slicedFruitAngVeloctiy, _maxNumOfFruits, _negatvieItemRatio, _fruitIncreasePoint, _bombDecreasePoint,
                maxCupEffect)
};
