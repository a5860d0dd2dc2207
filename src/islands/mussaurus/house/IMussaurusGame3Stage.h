#pragma once

#include "engine/core/Callback.h"

namespace Tovan::Dino::Mussaurus {

/// One stage of the house game, which the game starts and ends in turn and whose idle hints it drives.
class IMussaurusGame3Stage {
public:
    virtual ~IMussaurusGame3Stage() = default;

    /// Shows what the stages before chose and starts the stage's play.
    virtual void StartStage() = 0;
    /// Keeps the stage's choice for the later stages, then calls `endCallback`.
    virtual void EndStage(Action endCallback) = 0;
    virtual void StartStickerBarWave() = 0;
    virtual void StopStickerBarWave() = 0;
    /// The stage's own idle hint, if it has one.
    virtual void StartDelayAction() = 0;
    virtual void StopDelayAction() = 0;
};

}  // namespace Tovan::Dino::Mussaurus
