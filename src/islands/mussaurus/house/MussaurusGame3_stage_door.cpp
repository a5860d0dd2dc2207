/*
 * Speaks the door stage's narration once, when the component starts; the rest of the stage is in
 * its header.
 */
#include "islands/mussaurus/house/MussaurusGame3_stage_door.h"

#include "foundation/core/Extensions.h"

namespace Tovan::Dino::Mussaurus {

void MussaurusGame3_stage_door::Start() {
    Extensions::PlaySoundEffect(soundScData, "narr_stage5");
}

}  // namespace Tovan::Dino::Mussaurus
