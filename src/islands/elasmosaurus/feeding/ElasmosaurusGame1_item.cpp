#include "islands/elasmosaurus/feeding/ElasmosaurusGame1_item.h"

#include "engine/core/Random.h"
#include "engine/graphics/Drawable.h"
#include "engine/tween/Animate.h"
#include "foundation/core/QelUtils.h"
#include "foundation/input/UserInputController.h"
#include "islands/elasmosaurus/ElasmosaurusConst.h"
#include "islands/elasmosaurus/IslandTools.h"

using ElasmosaurusTools::DeactivateBelow;

using namespace TovanUtilsQel;

void ElasmosaurusGame1_item::Awake() {
    _itemUserInput = GetComponent<UserInput>();
    _collider = GetComponent<CircleCollider>();
}

void ElasmosaurusGame1_item::Init() {
    _isUse = false;
    _isDie = false;
    DeactivateBelow(object);
    object->SetActive(false);
    object->SetLocalScale(1);
}

void ElasmosaurusGame1_item::Show() {
    _isUse = true;
    _isDie = false;
    _eatten = false;
    object->SetActive(true);
    UserInputController::Instance()->SortingByOrderLayer();
    SetTransform();
    SetItemSource();
    for (const Ref<Drawable>& part : object->GetComponentsInChildren<Drawable>()) part->SetAlpha(1);
    AutoMove();
}

void ElasmosaurusGame1_item::Hide() {
    _isUse = false;
    _isDie = true;
    // The drift and the shrink bear the item's id, the fades its object's: a reused item starts clean.
    Tweens::Kill(this);
    Tweens::Kill(object);
    DeactivateBelow(object);
    object->SetActive(false);
}

void ElasmosaurusGame1_item::SetTransform() {
    object->SetLocalPosition(QelUtils::SelectRandom(_gameData->itemGenerationPositions));
    object->SetLocalScale(1);
}

void ElasmosaurusGame1_item::SetItemSource() {
    const bool isUrchin = Random::Value() <= _gameData->negativeItemRatio;
    _eItemType = isUrchin ? EElasmosaurusGame1_itemType::Negative : EElasmosaurusGame1_itemType::Positive;
    int look = 0;
    if (isUrchin) {
        look = Random::Range(0, static_cast<int>(EElasmosaurusGame1_negativeItemType::Length));
        _eNegativeItemType = static_cast<EElasmosaurusGame1_negativeItemType>(look);
    } else {
        look = Random::Range(0, static_cast<int>(EElasmosaurusGame1_positiveItemType::Length));
        _ePositiveItemType = static_cast<EElasmosaurusGame1_positiveItemType>(look);
    }
    const Ref<SceneObject> root = _itemTypeRootObjs[static_cast<int>(_eItemType)];
    root->SetActive(true);
    const Ref<SceneObject> shown = root->Child(look);
    shown->SetActive(true);
    _skelAni = shown->GetComponent<SkeletonView>();
    _skelAni->SetAnimation(ElasmosaurusConst::GAME1_ITEM_ANI_NAME_IDLE, true);
}

void ElasmosaurusGame1_item::AutoMove() {
    const Vec2 from = object->LocalPosition();
    const float deviation = _gameData->itemMoveDurationDeviation;
    const float seconds = _gameData->itmeMoveDuration + Random::Range(-deviation, deviation);
    _moveTween = Animate(object)
                     .LocalPosition(from + Vec2(_gameData->itemMoveDistance, 0))
                     .Over(seconds, _gameData->itemMoveEaseType)
                     .Id(this)
                     .OnComplete(this, &ElasmosaurusGame1_item::Hide);
}

void ElasmosaurusGame1_item::EattenByElasmo(Action callback) {
    _skelAni->SetAnimation(ElasmosaurusConst::GAME1_ITEM_ANI_NAME_EATTEN, false)
        ->onComplete.Listen(std::move(callback));
}
