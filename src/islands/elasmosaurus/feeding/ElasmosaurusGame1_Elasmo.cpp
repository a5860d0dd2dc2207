#include "islands/elasmosaurus/feeding/ElasmosaurusGame1_Elasmo.h"

#include "engine/core/Log.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "islands/elasmosaurus/ElasmosaurusConst.h"
#include "islands/elasmosaurus/IslandTools.h"
#include "islands/elasmosaurus/feeding/ElasmosaurusGame1_item.h"

using ElasmosaurusTools::SecondsFor;

using namespace Tovan;

namespace {

/// From an urchin's taste to the next press that counts.
constexpr float DEFEAT_SECONDS = 1;

}  // namespace

void ElasmosaurusGame1_Elasmo::Start() {
    bone = skelAni->FindBone("ik_neck");
    Log::Info("ik_neck at {}, {}", bone.WorldPosition().x, bone.WorldPosition().y);
    skelAni->onPosed.Listen(this, &ElasmosaurusGame1_Elasmo::FollowNeck);
}

void ElasmosaurusGame1_Elasmo::Update() {
    CachingGameData();
}

void ElasmosaurusGame1_Elasmo::CachingGameData() {
    _gameData->neckPos = neckPos->Position();
}

void ElasmosaurusGame1_Elasmo::FollowNeck() {
    bone.SetPosition(skelAni->object->InverseTransformPoint(neckPos->Position()));
}

void ElasmosaurusGame1_Elasmo::IntroEnter(Vec2 start, Vec2 end, float speed, Action endCallback) {
    object->SetLocalPosition(start);
    Animate(object).LocalPosition(end).Over(SecondsFor(glm::distance(start, end), speed)).OnComplete(endCallback);
}

void ElasmosaurusGame1_Elasmo::StretchNeck(Ref<ElasmosaurusGame1_item> item, Vec2 targetPos, Action endCallback) {
    Extensions::PlaySoundEffect(soundScData, "move");
    const float seconds = SecondsFor(glm::distance(neckSpot->Position(), targetPos), _gameData->neckStretchSpeed);
    Animate(neckSpot)
        .Position(targetPos)
        .Over(seconds, _gameData->neckStretchEaseType)
        .OnComplete(this, [this, item, endCallback] { Rewind(item, endCallback); });
}

void ElasmosaurusGame1_Elasmo::Rewind(Ref<ElasmosaurusGame1_item> item, Action endCallback) {
    if (item) {
        Eat(item->ItemType(), item->NegativeType());
        item->EattenByElasmo({item, &ElasmosaurusGame1_item::Hide});
    }
    const float distance = glm::distance(neckSpot->LocalPosition(), NECK_DEFAULT_POS);
    Animate(neckSpot)
        .LocalPosition(NECK_DEFAULT_POS)
        .Over(SecondsFor(distance, _gameData->neckRewindSpeed), _gameData->neckRewindEaseType)
        .OnComplete(endCallback);
}

void ElasmosaurusGame1_Elasmo::Eat(EElasmosaurusGame1_itemType itemType,
                                   EElasmosaurusGame1_negativeItemType negativeType) {
    if (itemType == EElasmosaurusGame1_itemType::Positive) {
        skelAni->PlayOnceThenLoop(ElasmosaurusConst::GAME1_ELASMO_ANI_NAME_EAT,
                                  ElasmosaurusConst::GAME1_ELASMO_ANI_NAME_IDLE);
        Extensions::PlaySoundEffect(soundScData, "fish", 0, true);
        return;
    }
    _isDefeat = true;
    skelAni->PlayOnceThenLoop(ElasmosaurusConst::GAME1_ELASMO_ANI_NAME_DEFEAT,
                              ElasmosaurusConst::GAME1_ELASMO_ANI_NAME_IDLE);
    _recovering.Stop();
    _recovering = StartRoutine(Recover());
    const bool isPuffer = negativeType == EElasmosaurusGame1_negativeItemType::SeaUrchin1;
    Extensions::PlaySoundEffect(soundScData, isPuffer ? "puffer" : "seaurchin");
}

Routine ElasmosaurusGame1_Elasmo::Recover() {
    co_await Seconds(DEFEAT_SECONDS);
    _isDefeat = false;
}

void ElasmosaurusGame1_Elasmo::AngryAction() {
    _bAngry = true;
    skelAni->SetAnimation(ElasmosaurusConst::GAME1_ELASMO_ANI_NAME_ANGRY, true);
}

void ElasmosaurusGame1_Elasmo::IdleAction() {
    _bAngry = false;
    skelAni->SetAnimation(ElasmosaurusConst::GAME1_ELASMO_ANI_NAME_IDLE, true);
}

Routine ElasmosaurusGame1_Elasmo::HappyAction(Action onClear) {
    Extensions::PlaySoundEffect(soundScData, "ending");
    skelAni->AddAnimation(ElasmosaurusConst::GAME1_ELASMO_ANI_NAME_HAPPY, true);
    co_await Seconds(_gameData->happyActionDuration);
    onClear();
}
