#pragma once

#include "islands/mussaurus/house/MussaurusGame3_stickerStage.h"

namespace Tovan::Dino::Mussaurus {

/// The first stage: the two halves of the egg that becomes the house.
class MussaurusGame3_stage_egg : public MussaurusGame3_stickerStage {
public:
    void PlaySitckerBarWaveAni() { StartStickerBarWave(); }

private:
    void Start() override { StartRoutine(Narrate()); }
    Routine Narrate();

    COMPONENT(MussaurusGame3_stage_egg)
};

}  // namespace Tovan::Dino::Mussaurus
