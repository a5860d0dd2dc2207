#pragma once

#include <vector>

#include "engine/scene/Reflection.h"

/// The carving game's tuning, all from its file. Times are seconds.
struct TherizinosaurusGame2Data {
    /// From the start until the outline can be traced.
    float _gameStartDelay = 0;
    /// Idle, before the dinosaur beckons and the voice asks.
    float _gameNoActionDelay = 0;
    /// From a finished outline or a broken block to the carving.
    float _fadeOutDrawLineTime = 0;
    /// The carving: the magic begins 0.6 of the way through.
    float _therizinoCutAniDuration = 0;
    float _therizinoHappyDuration = 0;
    /// The tap counts at which the block takes its next look; the last entry breaks it.
    std::vector<int> _touchCountEventIdxs;
    /// Degrees: a tap shakes the block by up to this much either way.
    int _shakeSculptureDeviation = 0;

    // Nothing reads these.
    float _gameEndDelay = 0;
    float _fadeOutDrawLineDelay = 0;

    float GameStartDelay() const { return _gameStartDelay; }
    float GameEndDelay() const { return _gameEndDelay; }
    float GameNoActionDelay() const { return _gameNoActionDelay; }
    float FadeOutDrawLineDelay() const { return _fadeOutDrawLineDelay; }
    float FadeOutDrawLineTime() const { return _fadeOutDrawLineTime; }
    float TherizinoCutAniDuration() const { return _therizinoCutAniDuration; }
    float TherizinoHappyDuration() const { return _therizinoHappyDuration; }
    const std::vector<int>& TouchCountEventIdxs() const { return _touchCountEventIdxs; }
    int ShakeSculptureDeviation() const { return _shakeSculptureDeviation; }

    DATA_OBJECT(TherizinosaurusGame2Data, _gameStartDelay, _gameEndDelay, _gameNoActionDelay, _fadeOutDrawLineDelay,
                _fadeOutDrawLineTime, _therizinoCutAniDuration, _therizinoHappyDuration, _touchCountEventIdxs,
                _shakeSculptureDeviation)
};
