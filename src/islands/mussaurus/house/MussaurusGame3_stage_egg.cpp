/*
 * Speaks the first stage's two narration lines from one timed routine.
 */
#include "islands/mussaurus/house/MussaurusGame3_stage_egg.h"

#include "foundation/core/Extensions.h"

namespace Tovan::Dino::Mussaurus {

namespace {

constexpr float FIRST_LINE_AT = 2;
constexpr float SECOND_LINE_AFTER = 5;

}  // namespace

Routine MussaurusGame3_stage_egg::Narrate() {
    co_await Seconds(FIRST_LINE_AT);
    Extensions::PlaySoundEffect(soundScData, "narr_stage1_0");
    // Counted from the start of the first line, not its end, so the second begins 7 seconds after
    // the routine does.
    co_await Seconds(SECOND_LINE_AFTER);
    Extensions::PlaySoundEffect(soundScData, "narr_stage1_1");
}

}  // namespace Tovan::Dino::Mussaurus
