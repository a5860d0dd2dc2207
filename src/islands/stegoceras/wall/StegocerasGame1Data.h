#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Reflection.h"
#include "engine/tween/Ease.h"

namespace Tovan::Dino::Stegoceras {

/// The brick wall's tuning, all from its file. Times are seconds, speeds units per second.
struct StegocerasGame1Data {
    /// The charge lasts its distance over this.
    float _stegoHeadButtStartSpeed = 0;
    Ease _stegoHeadButtStartEaseType = Ease::Linear;
    /// From the tapped point to where the charge ends.
    Vec2 _headButtPosOffset{0};
    /// Reached at the end of the charge.
    float _stegoHeadButtStartScale = 0;
    float _bombJumpSpeed = 0;
    /// Added for every hop already made.
    float _bombJumpSpeedIncreaseAmount = 0;
    /// World y that a hop's start and rise together do not pass.
    float _bombMaxJumpHeight = 0;
    float _bombGenInterval = 0;
    /// The interval varies by up to this either way.
    float _bombGenIntervalDeviation = 0;
    /// At the end, a prisoner grows to full size over its run's distance divided by this.
    float _priosnerMoveSpeed = 0;
    float _prisonerInitScale = 0;
    /// At the top of a stone's bump, which takes `_brickScaleDuration` up and back.
    float _brickScaleEndValue = 0;
    float _brickScaleDuration = 0;
    /// Of the return home.
    float _stegoResetPosDuration = 0;

    float StegoHeadButtStartSpeed() const { return _stegoHeadButtStartSpeed; }
    Ease StegoHeadButtStartEaseType() const { return _stegoHeadButtStartEaseType; }
    Vec2 HeadButtPosOffset() const { return _headButtPosOffset; }
    float StegoHeadButtStartScale() const { return _stegoHeadButtStartScale; }
    float BombJumpSpeed() const { return _bombJumpSpeed; }
    float BombJumpSpeedIncreaseAmount() const { return _bombJumpSpeedIncreaseAmount; }
    float BombMaxJumpHeight() const { return _bombMaxJumpHeight; }
    float BombGenInterval() const { return _bombGenInterval; }
    float BombGenIntervalDeviation() const { return _bombGenIntervalDeviation; }
    float PriosnerMoveSpeed() const { return _priosnerMoveSpeed; }
    float PrisonerInitScale() const { return _prisonerInitScale; }
    float BrickScaleEndValue() const { return _brickScaleEndValue; }
    float BrickScaleDuration() const { return _brickScaleDuration; }
    float StegoHeadButtDelay() const { return _stegoHeadButtDelay; }
    float StegoResetPosDuration() const { return _stegoResetPosDuration; }

    // Nothing reads this.
    float _stegoHeadButtDelay = 0;

    DATA_OBJECT(StegocerasGame1Data, _stegoHeadButtStartSpeed, _stegoHeadButtStartEaseType, _headButtPosOffset,
                _stegoHeadButtStartScale, _bombJumpSpeed, _bombJumpSpeedIncreaseAmount, _bombMaxJumpHeight,
                _bombGenInterval, _bombGenIntervalDeviation, _priosnerMoveSpeed, _prisonerInitScale,
                _brickScaleEndValue, _brickScaleDuration, _stegoHeadButtDelay, _stegoResetPosDuration)
};

}  // namespace Tovan::Dino::Stegoceras
