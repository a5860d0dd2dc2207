#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"
#include "islands/mussaurus/leaves/MussaurusGame1Data.h"

namespace Tovan::Dino::Mussaurus {

class MussaurusGame2_item;

/// The maze's tuning. Times are seconds, speeds units per second.
struct MussaurusGame2Data {
    /// From the start to the first narration.
    float gameStartDelay = 0;
    float noTouchDuration = 0;
    /// From the exit to the twinkle.
    float showTwinkleDelay = 0;
    Template<MussaurusGame2_item> itemPrf;
    Ease mazeScrollEaseType = Ease::InOutSine;
    /// Of the walk back from meat.
    float moveSpeed = 0;
    Ease moveEaseType = Ease::Linear;
    /// Of the happy dance at the end.
    float happyActionDuration = 0;
    /// After meat.
    int numOfBlink = 0;
    /// Half a blink.
    float termOfBlink = 0;
    /// The vegetables' pulse in the hint.
    float itemScaleUpEndValue = 0;
    /// Half the pulse, and the whole shake of a tapped meat.
    float itemScaleUpUdration = 0;
    Ease itemSacleUpEaseType = Ease::InOutSine;
    /// Of the speed of an apple.
    float musBoostDuration = 0;

    float MusBoostDuration() const { return musBoostDuration; }

    // Nothing reads these.
    std::vector<InfoByStage> infoByStage;
    float endingDelay = 0;
    float fadeOutGuageTime = 0;
    float mazeScrollIndex = 0, mazeScrollSpeed = 0, mazeScrollXCriteria1 = 0, mazeScrollXEndValue1 = 0,
          mazeScrollXCriteria2 = 0, mazeScrollXEndValue2 = 0;

    DATA_OBJECT(MussaurusGame2Data, gameStartDelay, infoByStage, endingDelay, noTouchDuration, showTwinkleDelay,
                fadeOutGuageTime, itemPrf, mazeScrollIndex, mazeScrollSpeed, mazeScrollXCriteria1, mazeScrollXEndValue1,
                mazeScrollXCriteria2, mazeScrollXEndValue2, mazeScrollEaseType, moveSpeed, moveEaseType,
                happyActionDuration, numOfBlink, termOfBlink, itemScaleUpEndValue, itemScaleUpUdration,
                itemSacleUpEaseType, musBoostDuration)
};

}  // namespace Tovan::Dino::Mussaurus
