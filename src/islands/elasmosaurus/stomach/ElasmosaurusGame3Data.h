#pragma once

#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"

/// The stomach game's tuning, all of it in the content. Distances are units, times seconds, forces in the units of
/// `RigidBody::AddForce`.
struct ElasmosaurusGame3Data {
    /// From the start to the play start.
    float gameStartDelay = 0;
    /// That many fish come in, and the game ends when they have all crumbled.
    int maxNumOfFish = 0;
    /// From the companion's cheer to the clear.
    float endingDuration = 0;
    /// Its top carries an `ElasmosaurusGame3_fish`.
    Template<> itemPrf;
    /// Of the pieces on their way out, units a second.
    float endItemMoveSpeed = 0;
    float itemGenstartDelay = 0;
    float itemGenInterval = 0;
    float itemGenIntervalDeviation = 0;

    /// After a hit, a fish ignores the rolled stone for this long.
    float fishDefeatCoolTime = 0;
    /// Of each push of the stomach on a fish.
    float fishAddForce = 0;
    /// From a fish's crumbling to its pieces leaving.
    float fishDiedAndClearTerm = 0;
    /// Downwards, on a fish as it comes in.
    float fishStartAddForceValue = 0;
    /// The fish's pulse, a hint: one half cycle, its scale and easing.
    float fishScalingDuration = 0;
    float fishScalingEndScaleValue = 0;
    Ease fishScalingEaseType = Ease::Linear;

    float stomachAniStartDelay = 0;
    /// Of the punches; above 0.
    float stomachRepeatInterval = 0;
    float stomachPunchEndScaleValue = 0;
    float stomachPunchDuration = 0;
    int stomachPunchVibrato = 0;
    float stomachElasticity = 0;
    float stomachScalingEndScaleValue = 0;
    /// One half cycle.
    float stomachScalingDuration = 0;

    /// The width that the arrow hint narrows to, and its half cycle and easing.
    float arrowScalingEndScaleXvalue = 0;
    float arrowScalingDuration = 0;
    Ease arrowEaseType = Ease::Linear;

    // Nothing reads these.
    float endingDelay = 0;
    float noTouchDuration = 0;
    Vec2 itemGenerationSpot{0};
    float bumo_dealy_action_scale_value = 0;
    float bumo_dealy_action_scale_duration = 0;
    Ease bumo_dealy_action_scale_easeType = Ease::Linear;
    float fishFadeOutDuration = 0;
    Vec3 stomachExit1Pos{0};
    Vec3 stomachExit2Pos{0};
    Ease stomachScalingEaseType = Ease::Linear;

    DATA_OBJECT(ElasmosaurusGame3Data, gameStartDelay, maxNumOfFish, endingDuration, endingDelay, noTouchDuration,
                itemPrf, itemGenerationSpot, endItemMoveSpeed, itemGenstartDelay, itemGenInterval,
                itemGenIntervalDeviation, bumo_dealy_action_scale_value, bumo_dealy_action_scale_duration,
                bumo_dealy_action_scale_easeType, fishDefeatCoolTime, fishAddForce, fishDiedAndClearTerm,
                fishStartAddForceValue, fishFadeOutDuration, fishScalingDuration, fishScalingEndScaleValue,
                fishScalingEaseType, stomachExit1Pos, stomachExit2Pos, stomachAniStartDelay, stomachRepeatInterval,
                stomachPunchEndScaleValue, stomachPunchDuration, stomachPunchVibrato, stomachElasticity,
                stomachScalingEndScaleValue, stomachScalingDuration, stomachScalingEaseType, arrowScalingEndScaleXvalue,
                arrowScalingDuration, arrowEaseType)
};
