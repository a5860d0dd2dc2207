#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/TweenAnimation.h"
#include "foundation/sound/SoundScData.h"
#include "islands/stegoceras/duel/StegocerasGame2Data.h"

namespace Tovan::Dino::Stegoceras {

/// A rival in the duel. It butts once a second; butted while it waits, it is knocked back or dodges and butts back.
class StegocerasGame2_enemy : public Component {
public:
    Asset<StegocerasGame2Data> _gameData;
    Ref<SkeletonView> _skelAni;
    /// Carry it off when it has lost, played together.
    Ref<TweenAnimation> _moveTween;
    Ref<TweenAnimation> _rotateTween;
    Asset<SoundScData> soundScData;
    /// Raised as it butts.
    Callback<Ref<StegocerasGame2_enemy>> OnAttack;
    /// The bout's.
    StegoEnemyInfo info;

    StegocerasGame2_EnemyState State() const { return _eState; }
    void SetState(StegocerasGame2_EnemyState state) { _eState = state; }
    /// Its number, which picks its clips of "attack", "enemyDefeat" and "fly".
    int Number() const { return std::stoi(object->Name()); }

    void PlayAni(std::string_view aniName, bool addIdle, Action endCallback = {});
    void PlayRunAction();
    void PlayIdleAction();
    /// Waits, and butts once a second from now on.
    void StartAttackAI();
    void Init(const StegoEnemyInfo& enemyInfo) { info = enemyInfo; }
    /// Knocked back (true), or dodging (false).
    bool PlayDefeatAction();
    void Defeat();
    void Avoid();
    void AvoidByJump(Vec2 localPos);
    void AvoidByStep(Vec2 localPos);
    void AvoidByRotate();
    /// Stops butting for good and flies off half a second later.
    void PlayFlyOutAction();
    void StopAni();

private:
    void Awake() override;
    Routine CAttackAndWait();
    void StopAttack();
    void Butt();
    void CounterButt();

    StegocerasGame2_EnemyState _eState = StegocerasGame2_EnemyState::None;
    RoutineHandle _cAttackAndWait;

    COMPONENT(StegocerasGame2_enemy, _gameData, _skelAni, _moveTween, _rotateTween, soundScData)
};

}  // namespace Tovan::Dino::Stegoceras
