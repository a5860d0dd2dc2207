#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "islands/mussaurus/house/MussaurusGame3_stickerStage.h"

namespace Tovan::Dino::Mussaurus {

/// The garden round the finished house, planted sticker by sticker; at its end it becomes the picture of the whole
/// house.
class MussaurusGame3_stage_garden : public MussaurusGame3_stickerStage {
public:
    /// The house, moved and scaled for the finished picture.
    Ref<Transform> _completeHouseTr;
    /// Swells as the idle hint.
    Ref<Transform> grassTr;
    Ref<SpriteView> _backGroundSRr;
    Ref<SpriteView> _eggSRr;
    Ref<SpriteView> _pillarSRr;
    Ref<SpriteView> _window1SRr;
    Ref<SpriteView> _window2SRr;
    Ref<SpriteView> _doorSRr;
    Ref<SkeletonView> _smokeSkelAni;
    /// A full-screen curtain, clear at first.
    Ref<SpriteView> _fadeInOutSRr;
    Ref<Transform> _stickerBar;
    Ref<Transform> _grass;
    Asset<Sprite> _compeleteHouseBg;
    Vec2 _compeleteHousePosition{0};
    float _compeleteHouseScale = 1;

    void StartStage() override;
    void StartDelayAction() override { StartScalingGrassEffect(); }
    void StopDelayAction() override { StopScalingGrassEffect(); }
    void LockTouchStickerBar() override;

    void StartScalingGrassEffect();
    void StopScalingGrassEffect();
    /// Black over 1.5 s; the finished house is laid out, `endCallback` runs, and the black clears over 0.75 s.
    void FadeInOut(Action endCallback);
    void EnterFinish(Action endCallback) { FadeInOut(std::move(endCallback)); }
    void SetGarden();
    bool IsPulsingGrass() const { return static_cast<bool>(grassScalingTween); }

private:
    void Start() override;

    Tween grassScalingTween;

    COMPONENT(MussaurusGame3_stage_garden, _completeHouseTr, grassTr, _backGroundSRr, _eggSRr, _pillarSRr, _window1SRr,
              _window2SRr, _doorSRr, _smokeSkelAni, _fadeInOutSRr, _stickerBar, _grass, _compeleteHouseBg,
              _compeleteHousePosition, _compeleteHouseScale)
};

}  // namespace Tovan::Dino::Mussaurus
