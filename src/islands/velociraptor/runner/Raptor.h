#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/RectTransform.h"
#include "foundation/actors/SpineCharacter.h"
#include "foundation/camera/ScalablePanel.h"
#include "foundation/sound/SoundScData.h"
#include "islands/velociraptor/runner/VelociraptorGame2Data.h"

namespace Tovan::Dino::Velocirpator {

enum class ERaptorState {
    None = -1,
    Run = 0,
    Jump = 1,
    Eat = 2,
    Boost = 3,
    /// A stone.
    Defeat = 4,
    /// A bomb.
    DefeatBurnOut = 5,
    /// A banana.
    DefeatFallDown = 6,
    Ending = 7,
    Length = 8
};

/// The runner's Velociraptor. It runs on the spot on its rigid body while the ground scrolls beneath it, jumps at a
/// tap, eats, runs boosted for a while after a big meat and stumbles over what it meets unboosted. Each state is a
/// routine; landing, gravity and the booster's look are handled on the physics step.
class Raptor : public Game::SpineCharacter {
public:
    Asset<VelociraptorGame2Data> _gameData;
    Ref<RigidBody> _rig;
    /// Under the feet; off for a moment at each jump, so that the take-off is not a landing.
    Ref<::Collider> _groundCheckCollider;
    /// The upward impulse of a jump.
    float _jumpPower = 0;
    /// Gravity scales.
    float defaultGravity = 1;
    float airGravity = 1;
    /// Squashed at the take-off.
    Ref<SceneObject> effectPivot;
    /// Follows the raptor down when it rises above `FOLLOW_CRITERIA`.
    Ref<RectTransform> _followerPanel;
    Asset<SoundScData> soundScData;

    Callback<Ref<Raptor>> OnStartBooster;
    Callback<Ref<Raptor>> OnEndBooster;
    Callback<Ref<Raptor>> OnDefeatStart;
    Callback<Ref<Raptor>> OnDefeatEnd;

    /// The circle that meets the items.
    Ref<::Collider> ItemCheckCollider() const { return _itemCheckCollider; }
    bool Booster() const { return _isBoost; }
    ERaptorState CurState() const { return _curState; }
    bool IsGround() const { return _isGround; }
    bool IsJumping() const { return _IsJumping; }
    bool IsDefeat() const { return isDefeat; }
    bool IsBoostShown() const { return _activeBoost; }
    bool CanControl() const { return _canControl; }

    /// Runs in from `_raptorEnterStartPosX`, and calls back once it may jump.
    void IntroEnter(Action enterEndCallback);
    /// Jump on a tap, by the recorded state; any other state starts its routine.
    void SetState(ERaptorState state);
    /// Starts the routine of a state and records it.
    void EnterState(ERaptorState state);
    /// Control ends for good, and so does the boost.
    void EndGame();
    void StopBooster() { _isBoost = false; }
    void StartBlinkEffect(Ref<SceneObject> target);
    void StopBlinkEffect(Ref<SceneObject> target);

    Routine CPlayRunState();
    Routine CPlayJumpState();
    Routine CPlayEatState();
    Routine CPlayBoostState();
    Routine CPlayDefeatState();
    Routine CPlayDefeatBurnOutState();
    Routine CPlayDefeatFallState();
    Routine CPlayEndingState();
    Routine CBlinkEffect(Ref<SceneObject> target);

    void UpdateFollowerPanelPosition(Vec2 position, float followCriteria);

private:
    static constexpr float FOLLOW_CRITERIA = 500;

    void Start() override;
    void FixedUpdate() override;
    void OnSkeletonEvent(const std::string& name);
    bool CheckGround() const;
    Routine Stumble(std::string_view sound, std::string_view animation, float seconds, bool isFall);
    RoutineHandle Begin(Routine routine) { return _cCurState = StartRoutine(std::move(routine)); }

    Ref<::Collider> _itemCheckCollider;
    ERaptorState _curState = ERaptorState::None;
    RoutineHandle _cCurState;
    RoutineHandle _cBlinkEffect;
    bool _isGround = true;
    bool _bJump1 = false;
    bool _IsJumping = false;
    bool _isBoost = false;
    bool _activeBoost = false;
    bool _canControl = false;
    bool gameStart = false;
    bool isDefeat = false;
    /// Stumbles that are playing: they may overlap, and the raptor blinks until the last has ended.
    int _stumbles = 0;
    int soundRunId = -1;
    /// Where it runs on the spot, once it has come in.
    float _runX = 0;

    // Nothing reads this.
    bool _bJump2 = false;

    COMPONENT(Raptor, _gameData, _rig, _groundCheckCollider, _jumpPower, defaultGravity, airGravity, effectPivot,
              _followerPanel, soundScData)
};

}  // namespace Tovan::Dino::Velocirpator
