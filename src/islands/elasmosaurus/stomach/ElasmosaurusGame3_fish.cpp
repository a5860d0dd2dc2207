/*
 * Keeps one fish's state and the look that goes with it, and turns hits into steps towards
 * crumbling. `Init` draws a colour, shows `Step0` and pushes the fish downwards; `Awake` must have
 * run by then, as it fetches the body that takes the push. A press ends in `OnFishDefeat`, which
 * moves one state on and has `SetResFish` switch the looks. On reaching `Step3` the body leaves
 * the simulation, the pieces are pushed off and `OnFishDie` is raised.
 */
#include "islands/elasmosaurus/stomach/ElasmosaurusGame3_fish.h"

#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/effects/TovanEffect.h"

using namespace Tovan;

namespace {

/// Up, right or between, evenly drawn.
Vec2 UpOrRight() {
    const Vec2 direction{Random::Value(), Random::Value()};
    // A draw of (0, 0) has no direction, and normalising it would divide by zero; it counts as
    // straight up.
    return glm::length(direction) > 0 ? glm::normalize(direction) : Vec2(0, 1);
}

}  // namespace

void ElasmosaurusGame3_fish::Awake() {
    _rig = GetComponent<RigidBody>();
    constexpr int CRUMBLED = static_cast<int>(EElasmosaurusGame3_fishState::Step3);
    // Sized by the first colour; `SetResFish` takes the smaller of this and the shown look's
    // count, so colours may differ in pieces.
    fishParts.resize(fishTypeRoot->Child(0)->Child(CRUMBLED)->ChildCount());
}

void ElasmosaurusGame3_fish::Start() {
    _fishUserInput->onPressed.Listen(this, &ElasmosaurusGame3_fish::OnFishReleas);
}

void ElasmosaurusGame3_fish::Init() {
    object->SetLocalScale(1);
    eFishType = static_cast<EElasmosaurusGame3_fishType>(
        Random::Range(0, static_cast<int>(EElasmosaurusGame3_fishType::Length)));
    eFishState = EElasmosaurusGame3_fishState::Step0;
    SetResFish(eFishType, eFishState);
    _rig->AddForce({0, -_gameData->fishStartAddForceValue});
}

void ElasmosaurusGame3_fish::SetResFish(EElasmosaurusGame3_fishType fishType, EElasmosaurusGame3_fishState fishState) {
    Ref<SceneObject> shown;
    for (int type = 0; type < fishTypeRoot->ChildCount(); ++type) {
        const Ref<SceneObject> colour = fishTypeRoot->Child(type);
        colour->SetActive(type == static_cast<int>(fishType));
        if (type != static_cast<int>(fishType)) continue;
        for (int state = 0; state < colour->ChildCount(); ++state) {
            colour->Child(state)->SetActive(state == static_cast<int>(fishState));
        }
        shown = colour->Child(static_cast<int>(fishState));
    }
    if (fishState != EElasmosaurusGame3_fishState::Step3 || !shown) return;

    TovanEffect::instance()->ShowBling(object->Position(), true, 100, 1, 0, 1, TovanEffect::EffectColorType::None);
    _rig->simulated = false;
    const int pieces = std::min(static_cast<int>(fishParts.size()), shown->ChildCount());
    for (int i = 0; i < pieces; ++i) {
        fishParts[i] = shown->Child(i);
        fishParts[i]->GetComponent<RigidBody>()->AddForce(UpOrRight() * PIECE_FORCE);
    }
}

void ElasmosaurusGame3_fish::OnFishDefeat() {
    if (eFishState == EElasmosaurusGame3_fishState::Step3) return;
    _coolTime = true;
    // A hit during the cool time starts it anew; left running, the older wait would clear the flag
    // too soon.
    _cooling.Stop();
    _cooling = StartRoutine(CCheckCoolTime());
    eFishState = static_cast<EElasmosaurusGame3_fishState>(static_cast<int>(eFishState) + 1);
    SetResFish(eFishType, eFishState);
    if (eFishState != EElasmosaurusGame3_fishState::Step3) return;
    _isDie = true;
    _fishUserInput->SetEnabled(false);
    OnFishDie(this);
}

Routine ElasmosaurusGame3_fish::CCheckCoolTime() {
    co_await Seconds(_gameData->fishDefeatCoolTime);
    _coolTime = false;
}

void ElasmosaurusGame3_fish::OnFishReleas(const UserInputEventData&) {
    // Raised before the hit, so a listener still sees the old state: on the third tap `Step2`
    // here, then `Step3` in `OnFishDie`.
    OnFishTouch(this);
    OnFishDefeat();
}

void ElasmosaurusGame3_fish::addForceToFish(float addForce) {
    if (_rig->IsSimulated()) _rig->AddForce(UpOrRight() * addForce);
}

void ElasmosaurusGame3_fish::StartDelayAction() {
    Animate(object)
        .Scale(_gameData->fishScalingEndScaleValue)
        .Over(_gameData->fishScalingDuration, _gameData->fishScalingEaseType)
        .Loops(Tween::FOREVER, LoopType::Yoyo)
        .Id(this);
}

void ElasmosaurusGame3_fish::StopDelayAction() {
    // The pulse may be cut at any size, so the scale is put back.
    Tweens::Kill(this);
    object->SetLocalScale(1);
}
