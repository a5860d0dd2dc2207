/*
 * Runs the duel through timed steps, callbacks and routines. Start wires the callbacks and hands
 * Open the schedule: both animals walk in at 1 second and BeginBout opens play at 6.5. From then
 * on each side's OnAttack arrives here, is scored by what the other side is doing at that moment,
 * and moves the gauge, which Update turns into the ridge's position. A full gauge leads to
 * CNextGame, which brings in another rival or hands over to CEndGame. _bGameStart marks a bout in
 * progress; hits, the slide and the hint are ignored without it.
 */
#include "islands/stegoceras/duel/StegocerasGame2.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/effects/TovanEffect.h"
#include "islands/stegoceras/StegocerasConst.h"
#include "islands/stegoceras/duel/StegocerasGame2_enemy.h"
#include "islands/stegoceras/duel/StegocerasGame2_stego.h"

namespace Tovan::Dino::Stegoceras {

namespace {

/// Seconds from the start.
constexpr float ENTRY_AT = 1;
constexpr float NARRATION_AT = 2;
constexpr float PLAY_AT = NARRATION_AT + 4.5f;
/// The hint keeps quiet until the first bout has been going a while.
constexpr float IDLE_SECONDS = 6;

/// Where each bout's gauge starts, and how far the ridge slides for the whole gauge.
constexpr float GAUGE_MIDDLE = 0.5f;
constexpr float BG_SLIDE = 2000;
/// Of a gauge change.
constexpr float GAUGE_STEP_SECONDS = 0.15f;

// Points are steps of 1/N of the gauge: with an N of 20, a knock-back's 4 points add 0.2 and a
// graze takes back 0.05.
constexpr int CLASH_POINTS = 2;
constexpr int KNOCK_BACK_POINTS = 4;
constexpr int BUTTED_POINTS = 2;
constexpr int GRAZED_POINTS = 1;
constexpr float FULL_HIT = 1;
constexpr float GLANCING_HIT = 0.7f;
/// A hit's flash looks for a point inside its range this many times before it takes the middle.
constexpr int EFFECT_TRIES = 16;

constexpr float BREAK_SECONDS = 1;
constexpr float CHEER_SECONDS = 3;
constexpr float WALK_IN_SECONDS = 2;

}  // namespace

void StegocerasGame2::Start() {
    _guage->onFullCharged.Listen(this, &StegocerasGame2::OnFullCharged);
    _stego->OnAttack = {this, &StegocerasGame2::OnAttackEnemy};
    backdrop->onPressed.Listen(this, &StegocerasGame2::ShowTapMark);
    using enum StegocerasGame2_AvoidType;
    // These go by bout, not by rival. The shuffle below reorders enemies alone, so the dodge ratio
    // climbs from 0.15 to 0.25 whoever walks in.
    enemyInfos = {StegoEnemyInfo(0.15f, {Rotate, Jump}), StegoEnemyInfo(0.2f, {Rotate, Jump}),
                  StegoEnemyInfo(0.25f, {Rotate, Jump})};
    _guage->SetValue(GAUGE_MIDDLE);
    _touchLockImg->Lock();
    Open({.controls = {_guage->object},
          .controlsAt = NARRATION_AT,
          .steps = {{ENTRY_AT,
                     {this,
                      [this] {
                          EnterStego();
                          EnterEnemy();
                      }}},
                    {PLAY_AT, {this, &StegocerasGame2::BeginBout}}},
          .lines = {{.key = "narr", .at = NARRATION_AT}},
          .idle = {{.at = PLAY_AT, .seconds = IDLE_SECONDS}}});
    // Has to happen before the entry step at 1 second, when EnterEnemy takes the first of the
    // list.
    Extensions::Shuffle(enemies);
}

void StegocerasGame2::EnterStego() {
    _stego->object->SetActive(true);
    _stego->PlayRunAction();
    Extensions::PlaySoundEffect(soundScData, "walk");
    const Vec2 to = _gameData->_stegoMoveEndPos;
    // The object's position is in world space, so the end point is converted too before the
    // distance is turned into seconds; the tween itself runs in local space.
    const Vec2 toWorld = object->TransformPoint(to);
    const float seconds = glm::distance(_stego->object->Position(), toWorld) / _gameData->_stegoMoveSpeed;
    Animate(_stego->object).LocalPosition(to).Over(seconds).OnComplete(this, [this] { _stego->PlayIdleAction(); });
}

void StegocerasGame2::EnterEnemy() {
    // Starts at -1, so the first call picks entry 0. The same index reads enemies, enemyInfos and
    // the data's _enemyNumOfTouch, and at() throws if one of them has no entry for the bout.
    ++_curEnemyIdx;
    _curEnemy = enemies.at(_curEnemyIdx);
    _curEnemy->object->SetActive(true);
    _curEnemy->info = enemyInfos.at(_curEnemyIdx);
    _curEnemy->PlayRunAction();
    _curEnemy->OnAttack = {this, &StegocerasGame2::OnAttackStego};
    Extensions::PlaySoundEffect(soundScData, "enemyWalk");
    const Vec2 to = _gameData->_enemyMoveEndPos;
    const Vec2 toWorld = object->TransformPoint(to);
    const float seconds = glm::distance(_curEnemy->object->Position(), toWorld) / _gameData->_enemyMoveSpeed;
    Log::Info("enemy walk :: {0}", seconds);
    // The callback holds this rival itself rather than reading _curEnemy when the walk ends.
    const Ref<StegocerasGame2_enemy> enemy = _curEnemy;
    Animate(enemy->object).LocalPosition(to).Over(seconds).OnComplete(this, [enemy] { enemy->PlayIdleAction(); });
}

void StegocerasGame2::BeginBout() {
    _bGameStart = true;
    // Puts the rival into Wait, the one state in which OnAttackEnemy can knock it back.
    _curEnemy->StartAttackAI();
    _touchLockImg->Unlock();
}

void StegocerasGame2::Update() {
    if (!_bGameStart) return;
    const Vec2 at = _bg->LocalPosition();
    // A fuller gauge moves the ridge left: from an origin of 640, a gauge of 0.75 gives 640 - 0.25
    // * 2000 = 140. The slide stops between bouts, so resetting the gauge there doesn't drag the
    // ridge back.
    _bg->SetLocalPosition({_originBgPosX + (GAUGE_MIDDLE - _guage->Value()) * BG_SLIDE, at.y});
}

float StegocerasGame2::Steps() const {
    return static_cast<float>(_gameData->_enemyNumOfTouch.at(_curEnemyIdx));
}

void StegocerasGame2::AddPoints(int points) {
    _curPoint += points;
    // N divides here and must not be 0. From the middle, a lead of N/2 points fills the gauge.
    _guage->AddProgress(static_cast<float>(points) / Steps(), GAUGE_STEP_SECONDS);
}

void StegocerasGame2::OnAttackEnemy(Ref<StegocerasGame2_stego> /*stego*/) {
    if (!_bGameStart) return;
    hand->SetActive(false);
    idleHint.StopSpeaking();
    idleHint.Restart();
    Extensions::PlaySoundEffect(soundScData, "butt", 0, true);
    // A rival that is butting, reeling or dodging can't be knocked back, so the hit counts as a
    // clash. One that waits decides in PlayDefeatAction; if it dodges, there is neither flash nor
    // points.
    if (_curEnemy->State() != StegocerasGame2_EnemyState::Wait) {
        ShowDefeatEffect(enemyDefeatEffectRange, enemyDefeatEffectObj, GLANCING_HIT);
        AddPoints(CLASH_POINTS);
    } else if (_curEnemy->PlayDefeatAction()) {
        ShowDefeatEffect(enemyDefeatEffectRange, enemyDefeatEffectObj, FULL_HIT);
        AddPoints(KNOCK_BACK_POINTS);
    }
    Log::Info("_curPoint :: {0}", _curPoint);
}

void StegocerasGame2::OnAttackStego(Ref<StegocerasGame2_enemy> enemy) {
    if (!_bGameStart) return;
    Log::Info("attack enemy name :: {0}", enemy->object->Name());
    Extensions::PlaySoundEffect(soundScData, "pain", 0, true);
    // Only a waiting Stegoceras is knocked back. In the middle of its own butt it loses a single
    // point and keeps its animation.
    if (_stego->State() == StegocerasGame2_StegoState::Wait) {
        ShowDefeatEffect(stegoDefeatEffectRange, stegoDefeatEffectObj, FULL_HIT);
        _stego->PlayDefeatAction();
        AddPoints(-BUTTED_POINTS);
    } else {
        ShowDefeatEffect(stegoDefeatEffectRange, stegoDefeatEffectObj, GLANCING_HIT);
        AddPoints(-GRAZED_POINTS);
    }
    // The floor is half of N, rounded down: an N of 15 stops the count at -7.
    _curPoint = std::max(_curPoint, -(_gameData->_enemyNumOfTouch.at(_curEnemyIdx) / 2));
    Log::Info("_curPoint :: {0}", _curPoint);
}

void StegocerasGame2::ShowDefeatEffect(Ref<Collider> range, Ref<SkeletonView> effectObj, float scaleValue) {
    const Rect bounds = range->Bounds();
    Vec2 at = bounds.Center();
    // The bounds are a box around the collider, whose shape may not fill it, so points are drawn
    // from the box until one lies inside the shape. If none does, the box's centre stands.
    for (int i = 0; i < EFFECT_TRIES; ++i) {
        const Vec2 drawn{Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y)};
        if (!range->OverlapPoint(drawn)) continue;
        at = drawn;
        break;
    }
    effectObj->object->SetPosition(at);
    effectObj->object->SetLocalScale(Vec2(scaleValue));
    effectObj->object->SetActive(true);
    effectObj->SetAnimation("1", false)->onComplete.Listen(this, [effectObj] { effectObj->object->SetActive(false); });
}

void StegocerasGame2::OnFullCharged() {
    // CNextGame clears the flag, so a gauge reported full again after that doesn't send the rival
    // off twice.
    if (!_bGameStart) return;
    _curEnemy->PlayFlyOutAction();
    StartRoutine(CNextGame());
}

Routine StegocerasGame2::CNextGame() {
    _bGameStart = false;
    hand->SetActive(false);
    // With three rivals this holds at index 2. The cast keeps the subtraction signed; in size_t, a
    // list of one would wrap round to a huge number.
    if (_curEnemyIdx > static_cast<int>(enemies.size()) - 2) {
        StartEnding(CEndGame());
        co_return;
    }
    _curPoint = 0;
    // The ridge stays where the last bout left it. With the gauge back at the middle the offset is
    // 0, so the next bout starts from this x without a jump.
    _originBgPosX = _bg->LocalPosition().x;
    _touchLockImg->Lock();
    co_await Seconds(BREAK_SECONDS);
    _guage->object->SetActive(false);
    _guage->SetValue(GAUGE_MIDDLE);
    Extensions::PlaySoundEffect(soundScData, "laugh_short");
    _stego->PlayHappyShortAction();
    co_await Seconds(CHEER_SECONDS);
    // The cheer loops, so it has to be replaced by hand.
    _stego->PlayIdleAction();
    EnterEnemy();
    // A fixed wait, not tied to the walk's computed length. The data's distance and speed must
    // bring the rival in within these 2 seconds, or its arrival would switch it to idle during the
    // bout.
    co_await Seconds(WALK_IN_SECONDS);
    _guage->object->SetActive(true);
    BeginBout();
}

Routine StegocerasGame2::CEndGame() {
    _bGameStart = false;
    FadeOutUi(_guage->object);
    _touchLockImg->Lock();
    co_await Seconds(BREAK_SECONDS);
    TovanEffect::instance()->ShowTwinkle(true);
    Extensions::PlaySoundEffect(soundScData, "laugh_long");
    _stego->PlayHappyAction();
    co_await Seconds(CHEER_SECONDS);
    _touchLockImg->Unlock();
    Clear();
}

void StegocerasGame2::ShowIdleHint() {
    if (!_bGameStart) return;
    hand->SetActive(true);
    idleHint.Speak();
}

}  // namespace Tovan::Dino::Stegoceras
