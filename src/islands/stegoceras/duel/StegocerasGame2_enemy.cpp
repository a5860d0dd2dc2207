/*
 * Plays a rival's side of the duel as a small state machine around a repeating butt. StartAttackAI
 * sets Wait and starts the loop, and each Butt raises OnAttack so that the game can score it. When
 * the game calls PlayDefeatAction the loop stops, and the rival is either knocked back or dodges;
 * both paths end by starting the loop again. PlayFlyOutAction sets Die, which the callbacks still
 * pending check before they bring the rival back into play.
 */
#include "islands/stegoceras/duel/StegocerasGame2_enemy.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Sequence.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "islands/stegoceras/StegocerasConst.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Stegoceras {

namespace {

constexpr float BUTT_INTERVAL = 1;
constexpr float JUMP_AWAY = 300;
constexpr float JUMP_POWER = 100;
constexpr float JUMP_AWAY_SECONDS = 0.5f;
constexpr float JUMP_BACK_SECONDS = 0.3f;
constexpr float TILT = -24;
constexpr float TILT_SECONDS = 0.1f;
constexpr float UNTILT_SECONDS = 0.2f;
constexpr float FLY_DELAY = 0.5f;

}  // namespace

void StegocerasGame2_enemy::Awake() {
    // At once, so that the walk-in that shows it keeps its own animation.
    PlayIdleAction();
}

// Without addIdle the animation loops until another replaces it, and endCallback is not called.
// With it, the animation plays once, reports its end and passes into the idle loop.
void StegocerasGame2_enemy::PlayAni(std::string_view aniName, bool addIdle, Action endCallback) {
    if (!addIdle) {
        _skelAni->SetAnimation(aniName, true);
        return;
    }
    const Ref<TrackEntry> entry = _skelAni->PlayOnceThenLoop(aniName, StegocerasConst::GAME2_ENEMY_ANI_NAME_IDLE);
    entry->onComplete.Listen(this, [endCallback] { endCallback(); });
}

void StegocerasGame2_enemy::PlayRunAction() {
    PlayAni(StegocerasConst::GAME2_ENEMY_ANI_NAME_WALK, false);
}

void StegocerasGame2_enemy::PlayIdleAction() {
    PlayAni(StegocerasConst::GAME2_ENEMY_ANI_NAME_IDLE, false);
}

void StegocerasGame2_enemy::StartAttackAI() {
    _eState = StegocerasGame2_EnemyState::Wait;
    // Ends a loop that may still be running; two at once would butt twice a second.
    StopAttack();
    _cAttackAndWait = StartRoutine(CAttackAndWait());
}

void StegocerasGame2_enemy::StopAttack() {
    // Empties the member as it stops the routine, so the handle doesn't go on naming a loop that
    // has ended.
    std::exchange(_cAttackAndWait, {}).Stop();
}

Routine StegocerasGame2_enemy::CAttackAndWait() {
    while (true) {
        // The wait comes first, so a rival gives the player a full second before its first butt.
        co_await Seconds(BUTT_INTERVAL);
        Butt();
    }
}

void StegocerasGame2_enemy::Butt() {
    // Set before OnAttack, so the game already sees a butting rival while it scores the hit.
    _eState = StegocerasGame2_EnemyState::Attack;
    OnAttack(this);
    Extensions::PlaySoundEffect(soundScData, "attack", Number());
    PlayAni(StegocerasConst::GAME2_ENEMY_ANI_NAME_HEADBUTT, true,
            {this, [this] {
                 // A clash can fill the gauge while this butt is still playing. The rival is then
                 // in Die and must not return to Wait.
                 if (_eState == StegocerasGame2_EnemyState::Attack) _eState = StegocerasGame2_EnemyState::Wait;
             }});
}

bool StegocerasGame2_enemy::PlayDefeatAction() {
    // Otherwise the loop could butt in the middle of the knock-back or the dodge.
    StopAttack();
    // With a ratio of 0.25, a draw of 0.25 dodges and one of 0.26 is knocked back.
    if (Random::Value() > info.avoidRatio) {
        Defeat();
        return true;
    }
    Avoid();
    return false;
}

void StegocerasGame2_enemy::Defeat() {
    _eState = StegocerasGame2_EnemyState::Defeat;
    Extensions::PlaySoundEffect(soundScData, "enemyDefeat", Number());
    PlayAni(StegocerasConst::GAME2_ENEMY_ANI_NAME_DEFEAT, true, {this, [this] {
                                                                     // The points for this very knock-back may fill the
                                                                     // gauge, and a beaten rival must not start butting
                                                                     // again.
                                                                     if (_eState != StegocerasGame2_EnemyState::Die)
                                                                         StartAttackAI();
                                                                 }});
}

void StegocerasGame2_enemy::Avoid() {
    _eState = StegocerasGame2_EnemyState::Avoid;
    // The place the jump or step returns to, taken before the rival moves.
    const Vec2 at = object->LocalPosition();
    switch (QelUtils::SelectRandom(info.avoidPatternList)) {
        case StegocerasGame2_AvoidType::Jump:
            return AvoidByJump(at);
        case StegocerasGame2_AvoidType::Step:
            return AvoidByStep(at);
        case StegocerasGame2_AvoidType::Rotate:
            return AvoidByRotate();
        // Any other value skips the dodge and butts back at once.
        default:
            return CounterButt();
    }
}

void StegocerasGame2_enemy::AvoidByJump(Vec2 localPos) {
    // Away and back takes 0.8 seconds: from x 200 it lands at 500, then returns to 200 and butts.
    Sequence(this)
        .Append(Animate(object).LocalJump({localPos.x + JUMP_AWAY, localPos.y}, JUMP_POWER).Over(JUMP_AWAY_SECONDS))
        .Append(Animate(object).LocalJump(localPos, JUMP_POWER).Over(JUMP_BACK_SECONDS))
        .Call([this] { CounterButt(); })
        .Id(object);
}

void StegocerasGame2_enemy::AvoidByStep(Vec2 localPos) {
    // No bout's rival steps aside; it would step as it jumps, along the ground.
    Sequence(this)
        .Append(Animate(object).LocalPosition({localPos.x + JUMP_AWAY, localPos.y}).Over(JUMP_AWAY_SECONDS))
        .Append(Animate(object).LocalPosition(localPos).Over(JUMP_BACK_SECONDS))
        .Call([this] { CounterButt(); })
        .Id(object);
}

void StegocerasGame2_enemy::AvoidByRotate() {
    Sequence(this)
        .Append(Animate(object).LocalRotation(TILT).Over(TILT_SECONDS, Ease::OutCubic))
        .Append(Animate(object).LocalRotation(0).Over(UNTILT_SECONDS))
        .Call([this] { CounterButt(); })
        .Id(object);
}

void StegocerasGame2_enemy::CounterButt() {
    // While it dodges, taps still score as clashes, so the rival may have lost before the dodge is
    // over.
    if (_eState == StegocerasGame2_EnemyState::Die) return;
    Butt();
    StopAttack();
    // A fresh loop puts the next butt a full second after this one.
    _cAttackAndWait = StartRoutine(CAttackAndWait());
}

void StegocerasGame2_enemy::PlayFlyOutAction() {
    if (_cAttackAndWait) {
        Log::Info("stop attack");
        StopAttack();
    }
    // Set at once, ahead of the delay, so that callbacks ending within that half second find the
    // rival beaten.
    _eState = StegocerasGame2_EnemyState::Die;
    StartRoutine(QelUtils::CDelayAction(FLY_DELAY, {this, [this] {
                                                        Extensions::PlaySoundEffect(soundScData, "fly", Number());
                                                        PlayAni(StegocerasConst::GAME2_ENEMY_ANI_NAME_DIE, false);
                                                        _moveTween->Play();
                                                        _rotateTween->Play();
                                                    }}));
}

void StegocerasGame2_enemy::StopAni() {
    _skelAni->timeScale = 0;
}

}  // namespace Tovan::Dino::Stegoceras
