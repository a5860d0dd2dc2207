#pragma once

#include "engine/scene/Reflection.h"

/// The jigsaw's tuning, in seconds.
struct VelociraptorGame1Data {
    /// From the start to the narration and the start of play.
    float _gameStartDelay = 0;
    /// Without a drag, before the hint.
    float _noTouchDuration = 0;

    float GameStartDelay() const { return _gameStartDelay; }
    float NoTouchDuration() const { return _noTouchDuration; }

    DATA_OBJECT(VelociraptorGame1Data, _gameStartDelay, _noTouchDuration)
};
