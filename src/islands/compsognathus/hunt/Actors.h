#pragma once

#include "engine/core/Event.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "foundation/actors/SpineCharacter.h"
#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundScData.h"
#include "islands/compsognathus/hunt/ScData.h"

namespace Tovan::Dino::Compsognathus::Game3 {

class Lizard;

/// The hunter: it runs where the ground is tapped, and to a tapped lizard, which it eats.
class Compsog : public Tovan::Game::SpineCharacter {
public:
    static constexpr const char* TWEEN_ID_MOVE = "compsogMove";

    Asset<ScData> gameScData;
    std::vector<Ref<UserInput>> groundUserInputs;
    Ref<UserInput> bgUserInput;
    /// Where a caught lizard flies to.
    Ref<Transform> mouthTr;
    Ref<Transform> movePivot;
    /// "walk" and "eat".
    Asset<SoundScData> soundScData;
    /// Every ground or background press that it takes.
    Event<Ref<Compsog>> OnTouch;

    /// Runs to `pos` at `COMPSOG_MOVE_SPEED`; with `isOffset` it stops 100 units short, on the near side.
    void MoveToTouch(Vec2 pos, Action moveEndCallback, bool isOffset);
    /// Runs to the lizard and, if it is still there to be caught, calls `eatCallback` and eats it.
    void MoveToLizard(Ref<Lizard> lizard, Action eatCallback, Action eattenEndCallback);
    void EatLizard();
    void PlayVcitroyAction();
    void PlayRunAction();
    void PlayHappyAction();
    void LockAction() { isLockAction = true; }
    void OnPressGround(const UserInputEventData& touch);
    void OnPressBg(const UserInputEventData& touch);

    bool CanMove() const { return canMove; }
    bool IsRunning() const { return Tweens::IsPlaying(TWEEN_ID_MOVE); }

private:
    void Start() override;
    void LateUpdate() override;
    void EndRun(Action then);
    /// A ring and a tick, for a touch that moves nothing.
    static void MarkTouch(Vec2 at);
    Routine Digest(float seconds);

    Ref<SortingGroup> sortingGp;
    Tween moveTween;
    bool canMove = false;
    bool isLockAction = false;
    int soundMoveIdx = -1;

    COMPONENT(Compsog, gameScData, groundUserInputs, bgUserInput, mouthTr, movePivot, soundScData, OnPressGround,
              OnPressBg)
};

/// Drisk beside the meadow, cheering.
class Drisk : public Tovan::Game::SpineCharacter {
public:
    bool Victory() const { return _victory; }
    void SetVictory(bool victory) { _victory = victory; }

    void PlayIdleAction();
    void PlayVcitroyAction();
    void PlayHappyShortAction();
    void PlayHappyAction();

private:
    void Start() override { PlayIdleAction(); }

    bool _victory = false;

    COMPONENT(Drisk)
};

/// A stone that rises out of the meadow at a catch count, from behind which new lizards then come.
class Stone : public Component {
public:
    Ref<Transform> stoneSprTr;
    int numOfLizardToShow = 0;
    bool collisionable = true;
    Ref<Transform> respawnSpot;
    /// The shake as a lizard comes out.
    Ref<TweenAnimation> tweenShakeAni;

    void Show();
    void PlayShakeAni();
    bool IsCanCollison() const { return isShowing && collisionable; }
    void SetCondition(int count) { numOfLizardToShow = count; }

    /// It has risen, or is rising.
    bool Active() const { return _active; }
    bool IsShowing() const { return isShowing; }
    Ref<Collider> GetCollider() const { return _collider; }
    Ref<Transform> RespawnSpot() const { return _respawnSpot; }

private:
    void Start() override;

    bool _active = false;
    bool isShowing = false;
    float stoneSprPosY = 0;
    Ref<Collider> _collider;
    Ref<Transform> _respawnSpot;

    COMPONENT(Stone, stoneSprTr, numOfLizardToShow, collisionable, respawnSpot, tweenShakeAni)
};

}  // namespace Tovan::Dino::Compsognathus::Game3
