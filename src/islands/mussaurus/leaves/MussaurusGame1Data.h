#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"

namespace Tovan::Dino::Mussaurus {

class MussaurusGame1_leaf;

/// One growth stage of the Mussaurus.
struct InfoByStage {
    /// The good leaves that fill the gauge.
    int maxNumOfLeaf = 0;
    Asset<Sprite> guageIconSpr;
    std::string ani_name_idle;
    std::string ani_name_eat;
    std::string ani_name_defeat;
    /// Grows into the next stage.
    std::string ani_name_makeOver;
    /// Loops at the end.
    std::string ani_name_happy;

    RECORD(InfoByStage, maxNumOfLeaf, guageIconSpr, ani_name_idle, ani_name_eat, ani_name_defeat, ani_name_makeOver,
           ani_name_happy)
};

/// The leaf game's tuning. Times are seconds.
struct MussaurusGame1Data {
    /// From the start to the first narration.
    float gameStartDelay = 0;
    /// In the order in which it grows; one makeover fewer than stages.
    std::vector<InfoByStage> infoByStage;
    float noTouchDuration = 0;
    /// From the last full gauge to the twinkle.
    float showTwinkleDelay = 0;
    Template<MussaurusGame1_leaf> leafPrf;
    /// A new leaf grows in from this scale to the other.
    float respawnInitScale = 0;
    float respawnEndScale = 0;
    float respawnScaleDuration = 0;
    Ease respawnScaleEaseType = Ease::OutBack;
    /// Degrees either way.
    float respawnAngleRange = 0;
    /// The chance of a dark leaf, 0 to 1.
    float negativeItemRatio = 0;
    /// A touched leaf shrinks by this factor.
    float leafDisappearScaleEndValue = 0;
    float leafDisappearDuration = 0;
    Ease leafDisappearEaseType = Ease::InBack;
    /// Of the laugh at the end, in Korean; two seconds more otherwise, for the longer line.
    float happyActionDuration = 0;

    // Nothing reads these.
    float endingDelay = 0;
    float fadeOutGuageTime = 0;

    DATA_OBJECT(MussaurusGame1Data, gameStartDelay, infoByStage, endingDelay, noTouchDuration, showTwinkleDelay,
                fadeOutGuageTime, leafPrf, respawnInitScale, respawnEndScale, respawnScaleDuration,
                respawnScaleEaseType, respawnAngleRange, negativeItemRatio, leafDisappearScaleEndValue,
                leafDisappearDuration, leafDisappearEaseType, happyActionDuration)
};

}  // namespace Tovan::Dino::Mussaurus
