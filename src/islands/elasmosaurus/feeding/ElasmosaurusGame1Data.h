#pragma once

#include <vector>

#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"

/// The feeding game's tuning, all of it in the content. Distances are units, times seconds.
struct ElasmosaurusGame1Data {
    /// Gauge steps: each item moves the gauge by one over this many.
    float maxNumOfFish = 0;
    /// Of the pooled items, at the end.
    float fadeOutItemTime = 0;
    /// Without a press on an item, before the hint.
    float noTouchDuration = 0;
    /// From the end of play to the twinkles.
    float showTwinkleDelay = 0;

    /// Its top carries an `ElasmosaurusGame1_item`.
    Template<> itemPrf;
    int poolSize = 0;
    /// Where items appear, local to the pool, which sits at the game's origin.
    std::vector<Vec2> itemGenerationPositions;
    /// The share of urchins, 0 to 1.
    float negativeItemRatio = 0;
    float itemGenstartDelay = 0;
    float itemGenInterval = 0;
    float itemGenIntervalDeviation = 0;

    /// Along x, positive to the right.
    float itemMoveDistance = 0;
    float itmeMoveDuration = 0;
    float itemMoveDurationDeviation = 0;
    Ease itemMoveEaseType = Ease::Linear;
    /// What a tapped item shrinks or grows to, and how.
    float itemEattenEndScale = 0;
    Ease itemEattenEase = Ease::Linear;
    float itemEattenDuration = 0;

    /// Units a second.
    float neckStretchSpeed = 0;
    Ease neckStretchEaseType = Ease::Linear;
    float neckRewindSpeed = 0;
    Ease neckRewindEaseType = Ease::Linear;
    /// From the happy loop to the clear.
    float happyActionDuration = 0;

    /// The swim in, local to the game, at units a second.
    float _elasmoEnterSpeed = 0;
    Vec2 _elasmoStartPos{0};
    Vec2 _elasmoEndPos{0};

    float ElasmoEnterSpeed() const { return _elasmoEnterSpeed; }
    Vec2 ElasmoStartPos() const { return _elasmoStartPos; }
    Vec2 ElasmoEndPos() const { return _elasmoEndPos; }

    // Nothing reads these. `neckPos` is written every frame with the neck target's world position, for a look.
    float gameStartDelay = 0;
    float endingDelay = 0;
    float fadeOutGuageTime = 0;
    Vec2 neckPos{0};

    DATA_OBJECT(ElasmosaurusGame1Data, gameStartDelay, maxNumOfFish, fadeOutItemTime, endingDelay, noTouchDuration,
                fadeOutGuageTime, showTwinkleDelay, itemPrf, poolSize, itemGenerationPositions, negativeItemRatio,
                itemGenstartDelay, itemGenInterval, itemGenIntervalDeviation, itemMoveDistance, itmeMoveDuration,
                itemMoveDurationDeviation, itemMoveEaseType, itemEattenEndScale, itemEattenEase, itemEattenDuration,
                neckStretchSpeed, neckStretchEaseType, neckRewindSpeed, neckRewindEaseType, happyActionDuration,
                _elasmoEnterSpeed, _elasmoStartPos, _elasmoEndPos, neckPos)
};
