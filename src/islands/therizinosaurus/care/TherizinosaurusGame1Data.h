/*
 * Holds the numbers that time, move and fade the care game, as plain fields with a getter for
 * each. The game, the stage, the parts and the germs read the fields directly, and DATA_OBJECT
 * lists them for loading. The defaults are zero and linear easing.
 */
#pragma once

#include "engine/scene/Reflection.h"
#include "engine/tween/Ease.h"

/// The care game's tuning, all from its file. Times are seconds, distances units.
struct TherizinosaurusGame1Data {
    float _gameStartDelay = 0;
    // Between the last celebration and OnGameEnd, so the happy ending is seen before the game is
    // cleared.
    float _endingHappyDuration = 0;
    float _tweesersStartDelay = 0;
    // An end delay runs from a stage's last item to its celebration, and the next start delay from
    // there until play resumes. With 1 here and 2 in _cottonSwabStartDelay, the germs can be wiped
    // 3 seconds after the last thorn.
    float _tweesersEndDelay = 0;
    float _cottonSwabStartDelay = 0;
    float _cottonSwabEndDelay = 0;
    float _ointmentStartDelay = 0;
    // From the last dressed wound until the parts fade and the ending plays.
    float _ointmentEndDelay = 0;
    /// From the start of the game, whatever the child does, until the body parts pulse.
    float _noTouchDuration = 0;
    /// Tubalo keeps this far from the edges of the screen.
    float _tubaloSafeOffsetX = 0;
    float _tubaloSafeOffsetY = 0;
    // Added to the thorn's own local height, not a place on the screen: a thorn at 20 with 100
    // here ends at 120.
    float _thornMoveEndPosYValue = 0;
    // Times the rise and the fade together, though the easing below shapes the rise alone.
    float _thornMoveDuration = 0;
    Ease _thornMoveEaseType = Ease::Linear;
    float _woundFadeOutDuration = 0;
    // Shared by the ointment's fade and its growth, so the two end together.
    float _onitmentFadeInDuration = 0;
    /// Degrees either way.
    float _monsterRanAngleDeviation = 0;
    // The opacity a germ is left with after its first wipe: a target for the fade, not an amount
    // taken off.
    float _monsterTouch1FadeOutValue = 0;
    // Also how long the germ refuses its second wipe, as _bAction is cleared when the fade ends.
    float _monsterTouch1FadeOutDuration = 0;
    float _monsterTouch2FadeOutValue = 0;
    // The germ's object is switched off when this has run, whatever opacity it has reached.
    float _monsterTouch2FadeOutDuration = 0;
    float _partFadeOutValue = 0;
    float _partFadeOutDuration = 0;
    float _arrowScalingEndScaleXvalue = 0;
    float _arrowScalingDuration = 0;
    Ease _arrowEaseType = Ease::Linear;
    /// Units a second.
    float _monsterMoveSpeed = 0;
    /// A share of the speed, either way, drawn anew for each move.
    float _monsterMoveSpeedDeviationRatio = 0;
    // The pause between two moves. The deviation is added and not taken off: 1 with a deviation of
    // 0.5 pauses for 1 to 1.5 seconds.
    float _monsterMoveDelay = 0;
    // Also the longest wait before a germ's first move, which leaves out the fixed delay.
    float _monsterMoveDelayDeviation = 0;

    // Nothing reads these.
    float _endingDelay = 0;
    float _dragMinDistance = 0;
    float _monsterRanPosXDeviation = 0;
    float _monsterRanPosYDeviation = 0;
    float _characterInputPosOffsetX = 0;
    float _characterInputPosOffsetY = 0;

    float GameStartDelay() const { return _gameStartDelay; }
    float EndingHappyDuration() const { return _endingHappyDuration; }
    float TweesersStartDelay() const { return _tweesersStartDelay; }
    float TweesersEndDelay() const { return _tweesersEndDelay; }
    float CottonSwabStartDelay() const { return _cottonSwabStartDelay; }
    float CottonSwabEndDelay() const { return _cottonSwabEndDelay; }
    float OintmentStartDelay() const { return _ointmentStartDelay; }
    float OintmentEndDelay() const { return _ointmentEndDelay; }
    float NoTouchDuration() const { return _noTouchDuration; }
    float TubaloSafeOffsetX() const { return _tubaloSafeOffsetX; }
    float TubaloSafeOffsetY() const { return _tubaloSafeOffsetY; }
    float ThornMoveEndPosYValue() const { return _thornMoveEndPosYValue; }
    float ThornMoveDuration() const { return _thornMoveDuration; }
    Ease ThornMoveEaseType() const { return _thornMoveEaseType; }
    float WoundFadeOutDuration() const { return _woundFadeOutDuration; }
    float OnitmentFadeInDuration() const { return _onitmentFadeInDuration; }
    float MonsterRanAngleDeviation() const { return _monsterRanAngleDeviation; }
    float MonsterTouch1FadeOutValue() const { return _monsterTouch1FadeOutValue; }
    float MonsterTouch1FadeOutDuration() const { return _monsterTouch1FadeOutDuration; }
    float MonsterTouch2FadeOutValue() const { return _monsterTouch2FadeOutValue; }
    float MonsterTouch2FadeOutDuration() const { return _monsterTouch2FadeOutDuration; }
    float PartFadeOutValue() const { return _partFadeOutValue; }
    float PartFadeOutDuration() const { return _partFadeOutDuration; }
    float ArrowScalingEndScaleXvalue() const { return _arrowScalingEndScaleXvalue; }
    float ArrowScalingDuration() const { return _arrowScalingDuration; }
    Ease ArrowEaseType() const { return _arrowEaseType; }
    float MonsterMoveSpeed() const { return _monsterMoveSpeed; }
    float MonsterMoveSpeedDeviationRatio() const { return _monsterMoveSpeedDeviationRatio; }
    float MonsterMoveDelay() const { return _monsterMoveDelay; }
    float MonsterMoveDelayDeviation() const { return _monsterMoveDelayDeviation; }
    float EndingDelay() const { return _endingDelay; }
    float DragDistance() const { return _dragMinDistance; }
    float MonsterRanPosXDeviation() const { return _monsterRanPosXDeviation; }
    float MonsterRanPosYDeviation() const { return _monsterRanPosYDeviation; }
    float CharacterInputPosOffsetX() const { return _characterInputPosOffsetX; }
    float CharacterInputPosOffsetY() const { return _characterInputPosOffsetY; }

    // A field that is to be loaded belongs in this list as well as above; the order here differs
    // from the declarations.
    DATA_OBJECT(TherizinosaurusGame1Data, _gameStartDelay, _endingHappyDuration, _endingDelay, _tweesersStartDelay,
                _tweesersEndDelay, _cottonSwabStartDelay, _cottonSwabEndDelay, _ointmentStartDelay, _ointmentEndDelay,
                _noTouchDuration, _tubaloSafeOffsetX, _tubaloSafeOffsetY, _dragMinDistance, _thornMoveEndPosYValue,
                _thornMoveDuration, _thornMoveEaseType, _woundFadeOutDuration, _onitmentFadeInDuration,
                _monsterRanAngleDeviation, _monsterRanPosXDeviation, _monsterRanPosYDeviation,
                _characterInputPosOffsetX, _characterInputPosOffsetY, _monsterTouch1FadeOutValue,
                _monsterTouch1FadeOutDuration, _monsterTouch2FadeOutValue, _monsterTouch2FadeOutDuration,
                _partFadeOutValue, _partFadeOutDuration, _arrowScalingEndScaleXvalue, _arrowScalingDuration,
                _arrowEaseType, _monsterMoveSpeed, _monsterMoveSpeedDeviationRatio, _monsterMoveDelay,
                _monsterMoveDelayDeviation)
};
