/*
 * Dresses the garden's house in all the earlier choices, pulses the grass as a hint and changes
 * the stage into the finished picture behind a black curtain. The grass tween's handle doubles as
 * the record of whether the hint is running, so starting or stopping it twice does no harm.
 */
#include "islands/mussaurus/house/MussaurusGame3_stage_garden.h"

#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"

namespace Tovan::Dino::Mussaurus {

namespace {

constexpr float GRASS_SCALE = 1.1f;
constexpr float GRASS_HALF_SECONDS = 2;
constexpr float TO_BLACK_SECONDS = 1.5f;
constexpr float FROM_BLACK_SECONDS = 0.75f;

}  // namespace

void MussaurusGame3_stage_garden::Start() {
    Extensions::PlaySoundEffect(soundScData, "narr_stage6");
}

void MussaurusGame3_stage_garden::StartStage() {
    Show(_eggSRr, _gameData->selectedEggColorSprite);
    Show(_pillarSRr, _gameData->selectedPillarSprite);
    Show(_window1SRr, _gameData->selectedWindow1Sprite);
    Show(_window2SRr, _gameData->selectedWindow2Sprite);
    Show(_doorSRr, _gameData->selectedDoorSprite);
    MussaurusGame3_stickerStage::StartStage();
}

void MussaurusGame3_stage_garden::LockTouchStickerBar() {
    // Hides the bar and also turns off touch for the sticker game itself.
    _stickerGame->UnShowStickerBar();
    _stickerGame->SetTouchable(false);
}

void MussaurusGame3_stage_garden::StartScalingGrassEffect() {
    if (grassScalingTween) return;
    // Each leg takes 2 seconds, so the grass swells to 1.1 and is back after 4. It repeats until
    // StopScalingGrassEffect kills it.
    grassScalingTween =
        Animate(grassTr).Scale(GRASS_SCALE).Over(GRASS_HALF_SECONDS).Loops(Tween::FOREVER, LoopType::Yoyo);
}

void MussaurusGame3_stage_garden::StopScalingGrassEffect() {
    if (!grassScalingTween) return;
    // The hint can be stopped in mid-swell, so the size is put back by hand.
    grassTr->SetLocalScale(1);
    grassScalingTween.Kill();
    // Emptied so that the next StartScalingGrassEffect passes its guard.
    grassScalingTween = {};
}

void MussaurusGame3_stage_garden::FadeInOut(Action endCallback) {
    // An alpha of 1 is opaque: the screen darkens over the whole time, and clears over the whole time.
    _fadeInOutSRr->object->SetActive(true);
    Animate(_fadeInOutSRr).Tint(Color(0, 0, 0, 1)).Over(TO_BLACK_SECONDS).OnComplete(this, [this, endCallback] {
        // The layout changes while the screen is fully black, so the jump is not seen. The
        // callback runs at that moment, 1.5 seconds in, and not when the picture is clear again at
        // 2.25.
        SetGarden();
        endCallback();
        Animate(_fadeInOutSRr).Tint(Color(0, 0, 0, 0)).Over(FROM_BLACK_SECONDS);
    });
}

void MussaurusGame3_stage_garden::SetGarden() {
    _smokeSkelAni->object->SetActive(true);
    _stickerBar->AsObject()->SetActive(false);
    _grass->AsObject()->SetActive(true);
    _backGroundSRr->sprite = _compeleteHouseBg;
    _completeHouseTr->SetPosition(_compeleteHousePosition);
    _completeHouseTr->SetLocalScale(_compeleteHouseScale);
}

}  // namespace Tovan::Dino::Mussaurus
