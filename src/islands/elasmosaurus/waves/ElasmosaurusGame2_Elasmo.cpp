/*
 * Plays the animal's reactions and keeps the two flags that the game asks about, angry and hurt.
 * The game sets the hurt flag at a bomb's press; `Eat`, given the bomb, starts the wait that
 * clears it. Eating and the hurt play once and fall back to idle, while the angry animation loops.
 */
#include "islands/elasmosaurus/waves/ElasmosaurusGame2_Elasmo.h"

#include "foundation/core/Extensions.h"
#include "islands/elasmosaurus/ElasmosaurusConst.h"
#include "islands/elasmosaurus/waves/ElasmosaurusGame2_Item.h"

using namespace Tovan;

namespace {

/// From the hurt to the next press that counts.
constexpr float DEFEAT_SECONDS = 1;

}  // namespace

void ElasmosaurusGame2_Elasmo::Update() {
    // In the stage's space, so that the mouth slides in and out with it.
    mouthSpot->SetPosition(object->Root()->TransformPoint(_gameData->mouthPosition));
}

void ElasmosaurusGame2_Elasmo::Eat(Ref<ElasmosaurusGame2_Item> item) {
    if (item->ItemType() == EElasmosaurusGame2_itemType::Negative) {
        skelAni->PlayOnceThenLoop(ElasmosaurusConst::GAME2_ELASMO_ANI_NAME_DEFEAT,
                                  ElasmosaurusConst::GAME2_ELASMO_ANI_NAME_IDLE);
        // A wait still running would end the new hurt early.
        _recovering.Stop();
        _recovering = StartRoutine(Recover());
        return;
    }
    // A stone that comes while the last is still being eaten neither restarts the motion nor
    // repeats the sound; the game counts it all the same.
    if (skelAni->AnimationName() == ElasmosaurusConst::GAME2_ELASMO_ANI_NAME_EAT) return;
    Extensions::PlaySoundEffect(soundScData, "stone", 0, true);
    skelAni->PlayOnceThenLoop(ElasmosaurusConst::GAME2_ELASMO_ANI_NAME_EAT,
                              ElasmosaurusConst::GAME2_ELASMO_ANI_NAME_IDLE);
}

Routine ElasmosaurusGame2_Elasmo::Recover() {
    co_await Seconds(DEFEAT_SECONDS);
    _isDefeat = false;
}

void ElasmosaurusGame2_Elasmo::AngryAction() {
    _bAngry = true;
    skelAni->SetAnimation(ElasmosaurusConst::GAME2_ELASMO_ANI_NAME_ANGRY, true);
}

void ElasmosaurusGame2_Elasmo::IdleAction() {
    _bAngry = false;
    skelAni->SetAnimation(ElasmosaurusConst::GAME2_ELASMO_ANI_NAME_IDLE, true);
}

Routine ElasmosaurusGame2_Elasmo::HappyAction(Action onClear) {
    skelAni->AddAnimation(ElasmosaurusConst::GAME2_ELASMO_ANI_NAME_HAPPY, true);
    co_await Seconds(_gameData->happyActionDuration);
    onClear();
}
