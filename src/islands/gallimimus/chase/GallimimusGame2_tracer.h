#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/TweenAnimation.h"
#include "foundation/sound/SoundScData.h"

namespace Tovan::Dino::Gallimimus {

enum class GallimimusGame2_tracerType { None = -1, Tyrano = 0, Crano = 1, Length = 2 };
enum class GallimimusGame2_tracerAniState { None = -1, Idle = 0, Run = 1, Attack = 2, FastRun = 3, Length = 4 };

/// A predator of the chase, more silly than fierce: it falls behind while the gallimimus flees, lumbers after it
/// when the taps stop, and when it catches up it only gives a big goofy roar.
class GallimimusGame2_tracer : public Component {
public:
    Ref<SkeletonView> _skelAni;
    /// Shakes the screen at the sprint's heavy steps.
    Ref<TweenAnimation> _screenShakeTween;
    Asset<SoundScData> soundScData;
    GallimimusGame2_tracerType _eTracerType = GallimimusGame2_tracerType::None;

    void PlayIdleAction() { SetState(GallimimusGame2_tracerAniState::Idle); }
    void PlayRunAction() { SetState(GallimimusGame2_tracerAniState::Run); }
    void PlayAttackAction() { SetState(GallimimusGame2_tracerAniState::Attack); }
    void PlayFastRunAction();
    void EnterAction(float startPosX, float moveEndPosX, float speed, Action moveEndCallback);
    void PlayExitAction(float moveEndPosX, float moveSpeed);

    GallimimusGame2_tracerAniState AniState() const { return _eTracerAniState; }
    bool IsBoost() const { return _isBoost; }
    void SetBoost(bool isBoost) { _isBoost = isBoost; }
    Ref<SkeletonView> SkelAni() const { return _skelAni; }
    /// The animation of a state: the same names for both predators, none for another type.
    std::string AniName(GallimimusGame2_tracerAniState state) const;

private:
    void Start() override;
    void SetState(GallimimusGame2_tracerAniState state);
    void OnSkeletonEvent(const std::string& name);

    GallimimusGame2_tracerAniState _eTracerAniState = GallimimusGame2_tracerAniState::None;
    bool _isBoost = false;
    bool isExit = false;

    COMPONENT(GallimimusGame2_tracer, _skelAni, _screenShakeTween, soundScData, _eTracerType)
};

}  // namespace Tovan::Dino::Gallimimus
