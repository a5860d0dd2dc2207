#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"

/// One band of waves: the items drawn at `layerOrder` sink when they fall into its rectangle.
struct ElasmosaurusGame2_WaveCollider {
    /// Also the order of its splashes.
    int layerOrder = 0;
    /// In the stage's own space, which is the world's once the stage has arrived.
    Rect colliderAreaRt;

    RECORD(ElasmosaurusGame2_WaveCollider, layerOrder, colliderAreaRt)
};

/// The wave game's tuning, all of it in the content. Distances are units, times seconds. Places and areas are in the
/// stage's own space.
struct ElasmosaurusGame2Data {
    /// From the start to the play start.
    float gameStartDelay = 0;
    /// Gauge steps: each item moves the gauge by one over this many.
    float maxNumOfStone = 0;
    float fadeOutItemTime = 0;
    float noTouchDuration = 0;
    float showTwinkleDelay = 0;

    /// Its top carries an `ElasmosaurusGame2_Item`.
    Template<> itemPrf;
    int poolSize = 0;
    /// Of the empty pool container.
    Vec2 itemGenerationSpot{0};
    Rect itemGenerationAreaRt;
    /// The share of bombs, 0 to 1.
    float negativeItemRatio = 0;
    float itemGenstartDelay = 0;
    float itemGenInterval = 0;
    float itemGenIntervalDeviation = 0;

    /// Downwards.
    float itemMoveDistance = 0;
    float itmeMoveDuration = 0;
    float itemMoveDurationDeviation = 0;
    Ease itemMoveEaseType = Ease::Linear;
    float itemScaleMax = 0;
    float itemScaleMin = 0;
    /// Of a stone as it reaches the mouth.
    float itemMouthEndScale = 0;

    /// Their number n gives the items' orders 0, 2, … 2(n − 1).
    std::vector<ElasmosaurusGame2_WaveCollider> waveColliders;
    /// Its top carries an `ElasmosaurusGame2_WaveColEffect`.
    Template<> waveColEffectPrf;
    /// From sinking to the splash.
    float waveEffectDealy = 0;

    Vec2 mouthPosition{0};
    /// Units a second.
    float mouthMoveSpeed = 0;
    Ease MouthMoveEaseType = Ease::Linear;
    /// From a bomb's press to the hurt; shorter than the bomb's blast.
    float defeatDelay = 0;
    /// From the happy loop to the clear.
    float happyActionDuration = 0;

    // Nothing reads these.
    float endingDelay = 0;
    float fadeOutGuageTime = 0;

    DATA_OBJECT(ElasmosaurusGame2Data, gameStartDelay, maxNumOfStone, fadeOutItemTime, endingDelay, noTouchDuration,
                fadeOutGuageTime, showTwinkleDelay, itemPrf, poolSize, itemGenerationSpot, itemGenerationAreaRt,
                negativeItemRatio, itemGenstartDelay, itemGenInterval, itemGenIntervalDeviation, itemMoveDistance,
                itmeMoveDuration, itemMoveDurationDeviation, itemMoveEaseType, itemScaleMax, itemScaleMin,
                itemMouthEndScale, waveColliders, waveColEffectPrf, waveEffectDealy, mouthPosition, mouthMoveSpeed,
                MouthMoveEaseType, defeatDelay, happyActionDuration)
};
