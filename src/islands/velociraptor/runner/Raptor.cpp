/*
 * Runs the raptor's states as coroutines and settles their physical side on the physics step.
 * SetState and EnterState start a coroutine and record the state; the coroutines set flags such as
 * _isBoost, _bJump1 and isDefeat, and FixedUpdate reads flags to end a jump, choose the gravity
 * and switch the boost's look. IntroEnter has to come first, since FixedUpdate and jumping wait
 * for the flags it sets at its end.
 */
#include "islands/velociraptor/runner/Raptor.h"

#include "engine/core/Log.h"
#include "engine/graphics/Drawable.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "islands/velociraptor/Const.h"

namespace Tovan::Dino::Velocirpator {

namespace {

constexpr float GROUND_CHECK_OFF = 0.1f;
constexpr float SQUASH_Y = 0.65f;
constexpr float SQUASH_SECONDS = 0.05f;
constexpr float UNSQUASH_SECONDS = 0.1f;
constexpr float STONE_SECONDS = 1;
constexpr float BOMB_SECONDS = 1;
constexpr float BANANA_SECONDS = 1.5f;
/// A banana's slip: a push up and a tumble.
constexpr float BANANA_FORCE = 100;
constexpr float BANANA_TUMBLE = 150;
constexpr float BANANA_TUMBLE_SECONDS = 0.3f;
constexpr float BLINK_SECONDS = 0.2f;

void SetAlphaUnder(Ref<SceneObject> target, float alpha) {
    for (const Ref<Drawable>& drawable : target->GetComponentsInChildren<Drawable>(true)) drawable->SetAlpha(alpha);
}

}  // namespace

void Raptor::Start() {
    _itemCheckCollider = GetComponent<CircleCollider>();
    SkelAni()->onEvent.Listen(this, &Raptor::OnSkeletonEvent);
}

void Raptor::IntroEnter(Action enterEndCallback) {
    object->SetActive(true);
    EnterState(ERaptorState::Run);
    object->SetLocalX(_gameData->_raptorEnterStartPosX);
    _runX = _gameData->_raptorEnterEndPosX;
    const float distance = std::abs(_runX - _gameData->_raptorEnterStartPosX);
    // The floor of 1 keeps the division below from meeting zero. A way of 600 at a speed of 300
    // takes 2 seconds.
    const float speed = std::max(_gameData->_raptorEnterMoveSpeed, 1.f);
    Animate(object).LocalX(_runX).Over(distance / speed).OnComplete(this, [this, enterEndCallback] {
        // Until now FixedUpdate has done nothing, so the tween alone moved x; from here on x is
        // held at _runX. Both flags are set before the callback, which may therefore already ask
        // for a jump.
        gameStart = true;
        _canControl = true;
        enterEndCallback();
    });
}

void Raptor::OnSkeletonEvent(const std::string& name) {
    if (name.find("run1") == std::string::npos && name.find("run2") == std::string::npos) return;
    // Steps are silent in the air and after the end.
    if (Util::instance()->isEnd || _IsJumping) return;
    Log::Info("play sound 'run'");
    // Kept so that a jump can cut the step short.
    soundRunId = Extensions::PlaySoundEffect(soundScData, "run");
}

void Raptor::SetState(ERaptorState state) {
    if (state != ERaptorState::Jump) return EnterState(state);
    const bool canJump = _curState == ERaptorState::Run || _curState == ERaptorState::Eat ||
                         (_curState == ERaptorState::Jump && !isDefeat);
    if (canJump) Begin(CPlayJumpState());
    // Recorded even if no jump began. A tap during a stumble thus leaves Jump here, and the
    // isDefeat test above holds back the next tap until the raptor is up.
    _curState = ERaptorState::Jump;
}

void Raptor::EnterState(ERaptorState state) {
    switch (state) {
        case ERaptorState::Run:
            Begin(CPlayRunState());
            break;
        case ERaptorState::Jump:
            Begin(CPlayJumpState());
            break;
        case ERaptorState::Eat:
            Begin(CPlayEatState());
            break;
        case ERaptorState::Boost:
            Begin(CPlayBoostState());
            break;
        case ERaptorState::Defeat:
            Begin(CPlayDefeatState());
            break;
        case ERaptorState::DefeatBurnOut:
            Begin(CPlayDefeatBurnOutState());
            break;
        case ERaptorState::DefeatFallDown:
            Begin(CPlayDefeatFallState());
            break;
        case ERaptorState::Ending:
            Begin(CPlayEndingState());
            break;
        default:
            // An unknown state neither starts a routine nor replaces the recorded one.
            return;
    }
    // Recorded even if the routine quits at once, as Eat does in the air.
    _curState = state;
}

void Raptor::EndGame() {
    _isBoost = false;
    _canControl = false;
    // Called whether or not a boost was on, so listeners must cope with an end that had no start.
    OnEndBooster(Ref<Raptor>(this));
}

Routine Raptor::CPlayRunState() {
    PlayAni(Const::GAME2_RAPTOR_ANI_NAME_RUN, false);
    co_return;
}

Routine Raptor::CPlayEndingState() {
    PlayAni(Const::GAME2_RAPTOR_ANI_NAME_ENDING, false);
    co_return;
}

Routine Raptor::CPlayJumpState() {
    // _bJump1 stays set until FixedUpdate sees the landing, which rules out a second jump in the
    // air.
    if (_isBoost || !_canControl || _bJump1) co_return;
    _bJump1 = true;
    if (soundRunId != -1) SoundManager::instance()->StopEffect(soundRunId);
    Log::Info("jump1");
    _rig->SetVelocity({0, 0});
    Animate(effectPivot).ScaleY(SQUASH_Y).Over(SQUASH_SECONDS).OnComplete(this, [this] {
        Animate(effectPivot).ScaleY(1).Over(UNSQUASH_SECONDS);
    });
    Extensions::PlaySoundEffect(soundScData, "jump");
    // The impulse starts from rest, so a fall or a push from a slope does not change the height of
    // the jump.
    _rig->SetVelocity({0, 0});
    _rig->gravityScale = airGravity;
    Log::Info("jump prev :: {}", _rig->gravityScale);
    _rig->AddImpulse({0, _jumpPower});
    // Mutes the steps, and tells FixedUpdate that the next contact with the ground is a landing.
    _IsJumping = true;
    Log::Info("start jump");
    _groundCheckCollider->object->SetActive(false);
    co_await Seconds(GROUND_CHECK_OFF);
    _groundCheckCollider->object->SetActive(true);
}

Routine Raptor::CPlayEatState() {
    if (!_isGround || _isBoost) co_return;
    Extensions::PlaySoundEffect(soundScData, "meat");
    PlayAni(Const::GAME2_RAPTOR_ANI_NAME_HAPPY, true, Const::GAME2_RAPTOR_ANI_NAME_RUN, {this, [this] {
                                                                                             Begin(CPlayRunState());
                                                                                             // Recorded by hand, because Begin starts a routine
                                                                                             // without touching the state.
                                                                                             _curState =
                                                                                                 ERaptorState::Run;
                                                                                         }});
}

Routine Raptor::CPlayBoostState() {
    // A second big meat during a boost does not prolong it.
    if (_isBoost) co_return;
    // Only the flag changes here. FixedUpdate compares it with _activeBoost on the ground, so a
    // boost that starts or ends in the air shows its change at the landing.
    _isBoost = true;
    co_await Seconds(_gameData->_raptorBoosterDuration);
    _isBoost = false;
}

Routine Raptor::CPlayDefeatState() {
    return Stumble("stone", Const::GAME2_RAPTOR_ANI_NAME_DEFEAT, STONE_SECONDS, false);
}

Routine Raptor::CPlayDefeatBurnOutState() {
    return Stumble("bomb", Const::GAME2_RAPTOR_ANI_NAME_BOMB, BOMB_SECONDS, false);
}

Routine Raptor::CPlayDefeatFallState() {
    return Stumble("banana", Const::GAME2_RAPTOR_ANI_NAME_DEFEAT, BANANA_SECONDS, true);
}

// The coroutine holds only views of the two names, so their text must outlive it. A boosted raptor
// passes through without a stumble.
Routine Raptor::Stumble(std::string_view sound, std::string_view animation, float seconds, bool isFall) {
    if (_isBoost) co_return;
    // Counts overlapping stumbles: a stone at 0 s and a bomb at 0.5 s make 2, the stone's end at 1
    // s leaves 1 and quits, and the bomb's end at 1.5 s gets the raptor up. OnDefeatStart is
    // called for both, OnDefeatEnd once.
    ++_stumbles;
    isDefeat = true;
    StartBlinkEffect(object);
    OnDefeatStart(Ref<Raptor>(this));
    Extensions::PlaySoundEffect(soundScData, sound);
    PlayAni(animation, false);
    if (isFall) {
        _rig->AddForce({0, BANANA_FORCE});
        Animate(object).LocalRotation(BANANA_TUMBLE).Over(BANANA_TUMBLE_SECONDS);
    }
    co_await Seconds(seconds);
    // Ahead of the count, so that a fall is straightened after its own time even while another
    // stumble goes on.
    if (isFall) object->SetLocalRotation(0);
    // The raptor gets up when the last of overlapping stumbles is over.
    if (--_stumbles > 0) co_return;
    isDefeat = false;
    Begin(CPlayRunState());
    _curState = ERaptorState::Run;
    StopBlinkEffect(object);
    OnDefeatEnd(Ref<Raptor>(this));
}

void Raptor::StartBlinkEffect(Ref<SceneObject> target) {
    // Two loops at once would fight over the alpha.
    _cBlinkEffect.Stop();
    _cBlinkEffect = StartRoutine(CBlinkEffect(target));
}

Routine Raptor::CBlinkEffect(Ref<SceneObject> target) {
    // Has no end of its own; StopBlinkEffect or a new blink stops it. One blink takes 0.4 seconds,
    // half of it hidden.
    for (;;) {
        SetAlphaUnder(target, 0);
        co_await Seconds(BLINK_SECONDS);
        SetAlphaUnder(target, 1);
        co_await Seconds(BLINK_SECONDS);
    }
}

void Raptor::StopBlinkEffect(Ref<SceneObject> target) {
    if (!_cBlinkEffect) return;
    _cBlinkEffect.Stop();
    _cBlinkEffect = {};
    // The loop may have been stopped in its hidden half.
    SetAlphaUnder(target, 1);
}

bool Raptor::CheckGround() const {
    // While a jump has the check switched off, the raptor counts as airborne even if its feet
    // still touch the ground.
    if (!_groundCheckCollider->object->IsActive()) return false;
    // Items are triggers, so that landing on a floating meat is no landing.
    for (const Ref<::Collider>& other : _groundCheckCollider->Overlapping(Triggers::Skip)) {
        // Told apart by name, so that the raptor's own body is not its ground.
        if (other->object->Name() != object->Name()) return true;
    }
    return false;
}

void Raptor::FixedUpdate() {
    if (!gameStart) return;
    // It runs on the spot: a slope that pushes it back or forth is only ground to stand on. At the finish it runs
    // on of its own.
    if (_canControl) object->SetLocalX(_runX);
    // Drops sideways speed and keeps the vertical one, which carries jumps and falls.
    _rig->SetVelocity({0, _rig->Velocity().y});

    _isGround = CheckGround();
    if (_isGround) {
        _rig->gravityScale = defaultGravity;
        SkelAni()->timeScale = 1;
        if (_IsJumping) {
            _IsJumping = false;
            _bJump1 = false;
            _rig->SetVelocity({0, 0});
            Log::Info("end jump");
            // During a stumble the run is left to Stumble, which starts it when the last one is
            // over.
            if (!isDefeat) {
                Log::Info("re run");
                Begin(CPlayRunState());
                _curState = ERaptorState::Run;
            }
        }
        // The two flags differ only when the boost has changed since the look was last set, so
        // callbacks and animations are triggered once per change.
        if (_isBoost && !_activeBoost) {
            _activeBoost = true;
            OnStartBooster(Ref<Raptor>(this));
            PlayAni(Const::GAME2_RAPTOR_ANI_NAME_BURST, false);
        } else if (!_isBoost && _activeBoost) {
            _activeBoost = false;
            OnEndBooster(Ref<Raptor>(this));
            PlayAni(Const::GAME2_RAPTOR_ANI_NAME_RUN, false);
        }
    } else {
        _rig->gravityScale = airGravity;
    }
    UpdateFollowerPanelPosition(object->LocalPosition(), FOLLOW_CRITERIA);
}

void Raptor::UpdateFollowerPanelPosition(Vec2 position, float followCriteria) {
    if (!_followerPanel) return;
    const Ref<ScalablePanel> panel = _followerPanel->GetComponent<ScalablePanel>();
    const float rest = panel ? panel->movePos.y : 0;
    const float d = position.y - followCriteria;
    // Above the criterion the panel sinks by the excess: with a rest of 0 and a criterion of 500,
    // a height of 620 gives -120. At 300, d is -200 and the panel stays at 0.
    const float y = d > 0 ? rest - d : std::min(std::max(d, rest), 10000.f);
    _followerPanel->SetAnchoredPosition({_followerPanel->AnchoredPosition().x, y});
}

}  // namespace Tovan::Dino::Velocirpator
