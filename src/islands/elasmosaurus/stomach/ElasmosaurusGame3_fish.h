#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/input/UserInput.h"
#include "islands/elasmosaurus/stomach/ElasmosaurusGame3Data.h"
#include "islands/elasmosaurus/stomach/ElasmosaurusGame3Kinds.h"

/// A fish cracker in the stomach. It tumbles about as the stomach shakes; three hits crack it and crumble it into
/// pieces, which then leave.
class ElasmosaurusGame3_fish : public Component {
public:
    /// A piece of a crumbled fish is pushed off with this, in any direction up or right.
    static constexpr float PIECE_FORCE = 5000;

    /// Given by the game as it makes the fish.
    Asset<ElasmosaurusGame3Data> _gameData;
    Ref<UserInput> _fishUserInput;
    /// A child for each colour, in the order of `EElasmosaurusGame3_fishType`, and under each the looks of the four
    /// states; the pieces lie under the last.
    Ref<SceneObject> fishTypeRoot;

    Callback<Ref<ElasmosaurusGame3_fish>> OnFishDie;
    Callback<Ref<ElasmosaurusGame3_fish>> OnFishTouch;
    /// Nothing raises it.
    Action OnFishClearAway;
    /// The pieces of its crumbled look, once it has crumbled.
    std::vector<Ref<SceneObject>> fishParts;

    void Init();
    void SetResFish(EElasmosaurusGame3_fishType fishType, EElasmosaurusGame3_fishState fishState);
    /// One hit: a step further, unless it has crumbled already.
    void OnFishDefeat();
    void OnFishReleas(const UserInputEventData& data);
    void addForceToFish(float addForce);
    Routine CCheckCoolTime();
    /// The hint's pulse, and its end.
    void StartDelayAction();
    void StopDelayAction();

    bool IsDie() const { return _isDie; }
    /// Recently hit: the rolled stone passes it by.
    bool CoolTime() const { return _coolTime; }
    EElasmosaurusGame3_fishState State() const { return eFishState; }
    EElasmosaurusGame3_fishType FishType() const { return eFishType; }
    Ref<RigidBody> Body() const { return _rig; }

private:
    void Awake() override;
    void Start() override;

    Ref<RigidBody> _rig;
    EElasmosaurusGame3_fishType eFishType = EElasmosaurusGame3_fishType::None;
    EElasmosaurusGame3_fishState eFishState = EElasmosaurusGame3_fishState::None;
    bool _isDie = false;
    bool _coolTime = false;
    RoutineHandle _cooling;

    COMPONENT(ElasmosaurusGame3_fish, _fishUserInput, fishTypeRoot)
};
