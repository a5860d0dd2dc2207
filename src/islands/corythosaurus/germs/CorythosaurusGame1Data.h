/*
 * Holds the numbers and the germ template that the game and its germs read while they run. The
 * game uses the camera, count and idle values; each germ is handed the same data and reads its
 * health, size and movement from it. This header needs the germ's type for the template, so the
 * germ's header can only forward-declare this struct.
 */
#pragma once

#include "engine/scene/Template.h"
#include "islands/corythosaurus/germs/CorythosaurusGame1_germ.h"

/// The germ game's tuning. Times are seconds, distances units and speeds units per second.
struct CorythosaurusGame1Data {
    float _camEffectStartDelay = 0;
    float _gameMoveDuration = 0;
    float _gameScalingEndValue = 0;
    float _gameScalingDuration = 0;
    Template<CorythosaurusGame1_germ> _germPrefab;
    int _numOfGerm = 0;
    // With 3 here and 1 per tap, a germ takes three taps and fades to 2/3, 1/3 and 0.
    int _germMaxHp = 0;
    int _germTouchPoint = 0;
    float _germMoveMaxDistance = 0;
    float _germInitScaleMin = 0;
    float _germInitScaleMax = 0;
    /// Degrees.
    float _germInitAngleMax = 0;
    float _germMoveStartDelay = 0;
    // Spread to either side: a delay of 2 with 0.5 here gives rests of 1.5 to 2.5.
    float _germMoveStartDelayDeviation = 0;
    float _germMoveSpeed = 0;
    float _germMoveSpeedDeviation = 0;
    float _germFadeOutDuration = 0;
    // Must not exceed `_numOfGerm`: the germs are made once, and the hunt ends only when this many
    // have gone.
    int _numOfReqGerm = 0;
    float _gameNoActionDelay = 0;

    float CamEffectStartDelay() const { return _camEffectStartDelay; }
    float GameMoveDuration() const { return _gameMoveDuration; }
    float GameScalingEndValue() const { return _gameScalingEndValue; }
    float GameScalingDuration() const { return _gameScalingDuration; }
    const Template<CorythosaurusGame1_germ>& GermPrefab() const { return _germPrefab; }
    int NumOfGerm() const { return _numOfGerm; }
    int GermMaxHp() const { return _germMaxHp; }
    int GermTouchPoint() const { return _germTouchPoint; }
    float GermMoveMaxDistance() const { return _germMoveMaxDistance; }
    float GermInitScaleMin() const { return _germInitScaleMin; }
    float GermInitScaleMax() const { return _germInitScaleMax; }
    float GermInitAngleMax() const { return _germInitAngleMax; }
    float GermMoveStartDelay() const { return _germMoveStartDelay; }
    float GermMoveStartDelayDeviation() const { return _germMoveStartDelayDeviation; }
    float GermMoveSpeed() const { return _germMoveSpeed; }
    float GermMoveSpeedDeviation() const { return _germMoveSpeedDeviation; }
    float GermFadeOutDuration() const { return _germFadeOutDuration; }
    int NumOfReqGerm() const { return _numOfReqGerm; }
    float GameNoActionDelay() const { return _gameNoActionDelay; }

    // Lists the fields in the order of their declaration; a new one belongs in both places.
    DATA_OBJECT(CorythosaurusGame1Data, _camEffectStartDelay, _gameMoveDuration, _gameScalingEndValue,
                _gameScalingDuration, _germPrefab, _numOfGerm, _germMaxHp, _germTouchPoint, _germMoveMaxDistance,
                _germInitScaleMin, _germInitScaleMax, _germInitAngleMax, _germMoveStartDelay,
                _germMoveStartDelayDeviation, _germMoveSpeed, _germMoveSpeedDeviation, _germFadeOutDuration,
                _numOfReqGerm, _gameNoActionDelay)
};
