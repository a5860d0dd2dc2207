#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Reflection.h"
#include "engine/tween/Ease.h"

namespace Tovan::Dino::Mussaurus {

/// The house game's tuning, and the choices that each stage leaves for the next. Times are seconds, speeds units per
/// second.
struct MussaurusGame3Data {
    /// From the start to the first stage and the walk-in.
    float gameStartDelay = 0;
    float noTouchDuration = 0;
    /// Between a stage's end and the next one's start.
    float stageStartDealy = 0;
    /// The garden stickers after which the finish button shows.
    int gardenFinishMinCount = 0;
    float enterMoveSpeed = 0;
    Ease enterMoveEaseType = Ease::Linear;
    Vec2 enterMoveEndPos{0};
    Vec2 enterMoveStartPos{0};
    /// Of every celebration before the next step.
    float happyActionDuration = 0;
    float friendEnterMoveSpeed = 0;
    Ease friendEnterMoveEaseType = Ease::Linear;
    Vec2 friendEnterMoveStartPos{0};
    Vec2 friendEnterMoveEndPos{0};

    // What the child chose, written by a stage as it ends and read by the later ones.
    Asset<Sprite> selectedEggColorSprite;
    Asset<Sprite> selectedPillarSprite;
    Asset<Sprite> selectedWindow1Sprite;
    Asset<Sprite> selectedWindow2Sprite;
    Asset<Sprite> selectedDoorSprite;

    // Nothing reads these.
    float endingDelay = 0;
    float showTwinkleDelay = 0;
    float fadeOutGuageTime = 0;

    DATA_OBJECT(MussaurusGame3Data, gameStartDelay, endingDelay, noTouchDuration, stageStartDealy, gardenFinishMinCount,
                showTwinkleDelay, fadeOutGuageTime, enterMoveSpeed, enterMoveEaseType, enterMoveEndPos,
                enterMoveStartPos, happyActionDuration, friendEnterMoveSpeed, friendEnterMoveEaseType,
                friendEnterMoveStartPos, friendEnterMoveEndPos)
};

}  // namespace Tovan::Dino::Mussaurus
