/*
 * Plays the window stage's narration from `Start`, apart from the bar's start in `StartStage`.
 */
#include "islands/mussaurus/house/MussaurusGame3_stage_window.h"

#include "foundation/core/Extensions.h"

namespace Tovan::Dino::Mussaurus {

void MussaurusGame3_stage_window::Start() {
    Extensions::PlaySoundEffect(soundScData, "narr_stage4");
}

}  // namespace Tovan::Dino::Mussaurus
