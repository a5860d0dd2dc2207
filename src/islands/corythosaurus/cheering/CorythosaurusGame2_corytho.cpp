#include "islands/corythosaurus/cheering/CorythosaurusGame2_corytho.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/effects/TovanEffect.h"
#include "islands/corythosaurus/Const.h"

using namespace Tovan;

namespace {

using C = CorythosaurusConst;
constexpr std::string_view CORYTHO_DANCES[] = {C::GAME2_CORYTHO_ANI_NAME_DANCE0, C::GAME2_CORYTHO_ANI_NAME_DANCE1,
                                               C::GAME2_CORYTHO_ANI_NAME_DANCE2};
constexpr std::string_view FRIENDS_DANCES[] = {C::GAME2_FRIENDS_ANI_NAME_DANCE0, C::GAME2_FRIENDS_ANI_NAME_DANCE1,
                                               C::GAME2_FRIENDS_ANI_NAME_DANCE2};

}  // namespace

void CorythosaurusGame2_corytho::Start() {
    SetSkelAni(_corythoSkelAni);
    for (const Ref<UserInput>& input : _inputs) input->onReleased.Listen(this, &CorythosaurusGame2_corytho::OnRelease);
}

void CorythosaurusGame2_corytho::OnRelease(const UserInputEventData& touch) {
    if (!_bStartStage1) return;
    TovanEffect::instance()->ShowBling(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition, true, 100, 1,
                                       0, 1);
    PlayPowerUpAction();
    OnTouchBody(this);
}

void CorythosaurusGame2_corytho::Stage1Init() {
    _bStartStage1 = true;
    PlayFriends(C::GAME2_FRIENDS_ANI_NAME_IDLE, false);
}

void CorythosaurusGame2_corytho::Stage1Uninit() {
    Tweens::SetTimeScale(1);
    _bStartStage1 = false;
}

void CorythosaurusGame2_corytho::Stage2Init() {
    _bStartStage2 = true;
    CRandomDance = StartRoutine(Dance());
}

void CorythosaurusGame2_corytho::PlayPowerUpAction() {
    if (_isPlayPowerUpAni) return;
    _isPlayPowerUpAni = true;
    const int power = Random::Range(3, 5);
    Log::Info("애니메이션 이름 {}", 3);
    Log::Info("랜덤 애니메이션 이름 {}", power);
    PlayAni(power == 3 ? C::GAME2_CORYTHO_ANI_NAME_POWER0 : C::GAME2_CORYTHO_ANI_NAME_POWER1, true);
    for (const Ref<SkeletonView>& friends : _friendsSkelAni) {
        friends->PlayOnceThenLoop(C::GAME2_FRIENDS_ANI_NAME_HAPPY_SHORT, C::GAME2_FRIENDS_ANI_NAME_IDLE);
    }
    // The first friend's jump says when the next tap may start another.
    if (const Ref<TrackEntry> entry =
            _friendsSkelAni.empty() ? Ref<TrackEntry>() : _friendsSkelAni.front()->Current()) {
        entry->onComplete.Listen(this, [this] { _isPlayPowerUpAni = false; });
        entry->onEnd.Listen(this, [this] { _isPlayPowerUpAni = false; });
    } else {
        _isPlayPowerUpAni = false;
    }
}

void CorythosaurusGame2_corytho::PlayVictoryAction() {
    PlayAni(C::GAME2_CORYTHO_ANI_NAME_SAD, false);
    PlayFriends(C::GAME2_FRIENDS_ANI_NAME_VICTORY, false);
}

void CorythosaurusGame2_corytho::PlayHappyAction() {
    _bStartStage2 = false;
    CRandomDance.Stop();
    PlayAni(C::GAME2_CORYTHO_ANI_NAME_HAPPY, false);
    PlayFriends(C::GAME2_FRIENDS_ANI_NAME_HAPPY, false);
}

void CorythosaurusGame2_corytho::StopAni() {
    SetAniSpeed(0);
    for (const Ref<SkeletonView>& friends : _friendsSkelAni) friends->timeScale = 0;
}

void CorythosaurusGame2_corytho::PlayFriends(std::string_view aniName, bool addIdle) {
    for (const Ref<SkeletonView>& friends : _friendsSkelAni) {
        if (addIdle) {
            friends->PlayOnceThenLoop(aniName, C::GAME2_FRIENDS_ANI_NAME_IDLE);
        } else {
            friends->SetAnimation(aniName, true);
        }
    }
}

Routine CorythosaurusGame2_corytho::Dance() {
    while (_bStartStage2) {
        PlayAni(CORYTHO_DANCES[Random::Range(0, 3)], false);
        const std::string_view friendsDance = FRIENDS_DANCES[Random::Range(0, 3)];
        PlayFriends(friendsDance, false);
        co_await Seconds(DANCE_SECONDS);
    }
}
