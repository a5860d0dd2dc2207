/*
 * Shows the painted egg, hands the rest of the start to the sticker base, and starts the smoke
 * sound when the bar is locked. On leaving, it stores the chimney's sprite in the shared data,
 * where the window stage picks it up.
 */
#include "islands/mussaurus/house/MussaurusGame3_stage_pillar.h"

#include "foundation/core/Extensions.h"
#include "foundation/sound/SoundManager.h"

namespace Tovan::Dino::Mussaurus {

namespace {

/// Seconds into the smoke's clip, past its puff.
constexpr float SMOKE_FROM = 1;

}  // namespace

void MussaurusGame3_stage_pillar::Start() {
    Extensions::PlaySoundEffect(soundScData, "narr_stage3");
}

void MussaurusGame3_stage_pillar::StartStage() {
    Show(_eggSRr, _gameData->selectedEggColorSprite);
    MussaurusGame3_stickerStage::StartStage();
}

void MussaurusGame3_stage_pillar::EndStage(Action endCallback) {
    _gameData->selectedPillarSprite = _pillarSRr->sprite;
    // Here -1 means that no smoke sound was started, so there is none to stop.
    if (soundSmokeID != -1) SoundManager::instance()->StopEffect(soundSmokeID);
    soundSmokeID = -1;
    endCallback();
}

void MussaurusGame3_stage_pillar::LockTouchStickerBar() {
    MussaurusGame3_stickerStage::LockTouchStickerBar();
    _lineSRr->object->SetActive(false);
    soundSmokeID = Extensions::PlaySoundEffect(soundScData, "smoke", 0, false, true, SMOKE_FROM);
}

}  // namespace Tovan::Dino::Mussaurus
