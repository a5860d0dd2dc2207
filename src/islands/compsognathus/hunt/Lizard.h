#pragma once

#include "engine/graphics/SortingGroup.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenAnimation.h"
#include "foundation/actors/SpineCharacter.h"
#include "foundation/input/UserInput.h"
#include "islands/compsognathus/hunt/ScData.h"

namespace Tovan::Dino::Compsognathus::Game3 {

class Stone;

enum class ELizardState { None = -1, Idle = 0, Move = 1, KnockBack = 2, Eatten = 3, Length = 4 };

/// A little lizard of the meadow. It stands still for a second, walks to a random point of its move areas, and
/// so on; a tap freezes it in fright until the hunter eats it or another lizard is tapped. Its children are its
/// skins, one of which it wears, each a skeleton with "1" (walking) and "2" (caught).
class Lizard : public Tovan::Game::SpineCharacter {
public:
    static constexpr const char* TWEEN_ID_MOVE = "lizardMove";

    Asset<ScData> gameScData;
    Callback<Ref<Lizard>> OnPress;
    ELizardState state = ELizardState::None;
    /// The state machine may run, and the drawing order follows the height.
    bool bStartMove = false;

    /// Places it at random in the move areas, clear of the guard area and of `emptyArea`.
    Ref<Lizard> Init(std::vector<Ref<Collider>> moveAreas, Ref<Collider> guardArea, std::vector<Ref<Stone>> stones,
                     Ref<Collider> emptyArea);
    void Init();
    /// Grows out of the ground at `position`, and then starts moving.
    Ref<Lizard> RespawnInit(Vec2 position, std::vector<Ref<Collider>> moveAreas, Ref<Collider> guardArea,
                            std::vector<Ref<Stone>> stones);
    void SetState(ELizardState newState);
    void StartMove();
    void Frozon();
    void UnFrozon();
    /// Flies into `mouth` and is gone.
    void EattenByCompsog(Ref<Transform> mouth, Action eattenEndCallback);
    void DieAction();
    void OnAfterEffect();
    void AddBlockArea(Ref<Collider> area);
    void OnPressLizard(const UserInputEventData& touch);

    // Nothing in the game calls these.
    void Respawn(Vec2 genPos);
    bool CanRespawn() const { return state == ELizardState::None; }
    Ref<Stone> GetColStoneOrNull() const;

    bool Alive() const { return _alive; }
    bool IsFrozon() const { return _isFrozon; }
    bool IsBeingEatten() const { return _isBeingEatten; }

private:
    void LateUpdate() override;
    void Prepare(std::vector<Ref<Collider>> moveAreas, Ref<Collider> guardArea, std::vector<Ref<Stone>> stones);
    void ChooseSkin();
    void GrowOut();
    void SetDrawingOrder();
    /// A point of some move area that no block area covers, nor `emptyArea`.
    Vec2 DrawPlace(Ref<Collider> emptyArea);
    Routine Idle();
    Routine Move();
    Routine KnockBack();

    bool _alive = false;
    bool _isFrozon = false;
    bool _isBeingEatten = false;
    std::vector<Ref<Collider>> moveAreas;
    std::vector<Ref<Collider>> guardAreaList;
    std::vector<Ref<Stone>> stones;
    std::vector<Ref<TweenAnimation>> afraidTweens;
    Ref<SortingGroup> sortingGp;
    Ref<UserInput> userInput;
    Ref<Collider> lizardCollider;
    RoutineHandle cCurFsm;
    /// Nothing sets it: a knock-back would jump away from it.
    Ref<Stone> curColStone;
    Ref<SkeletonView> lizardSkelAni;
    Ref<SceneObject> _skin;

    COMPONENT(Lizard, gameScData, OnAfterEffect)
};

}  // namespace Tovan::Dino::Compsognathus::Game3
