#pragma once

#include "islands/mussaurus/house/MussaurusGame3_stickerStage.h"

namespace Tovan::Dino::Mussaurus {

/// The chimney on the painted egg. Once it is on, it smokes until the stage ends.
class MussaurusGame3_stage_pillar : public MussaurusGame3_stickerStage {
public:
    Ref<SpriteView> _eggSRr;
    /// The chimney's spot: the chosen sticker shows on it.
    Ref<SpriteView> _pillarSRr;
    /// Shows where the chimney goes, until it is there.
    Ref<SpriteView> _lineSRr;

    void StartStage() override;
    void EndStage(Action endCallback) override;
    void LockTouchStickerBar() override;

private:
    void Start() override;

    int soundSmokeID = -1;

    COMPONENT(MussaurusGame3_stage_pillar, _eggSRr, _pillarSRr, _lineSRr)
};

}  // namespace Tovan::Dino::Mussaurus
