/*
 * Carries one pooled item from its spawn to its end and back to rest. `Show` clears the state of
 * the last use, draws band, place, size and kind, and starts the fall; `Hide` ends whatever still
 * runs, whether called by the finished fall, the finished blast or the game. A tapped bomb goes
 * through `BumbEffect`, whose `Blast` calls back twice, first for the hurt and then for the end.
 */
#include "islands/elasmosaurus/waves/ElasmosaurusGame2_Item.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Drawable.h"
#include "engine/tween/Animate.h"
#include "foundation/input/UserInputController.h"
#include "islands/elasmosaurus/ElasmosaurusConst.h"
#include "islands/elasmosaurus/IslandTools.h"

using ElasmosaurusTools::DeactivateBelow;

namespace {

constexpr float FULL_TURN = 360;

}  // namespace

void ElasmosaurusGame2_Item::Awake() {
    _sortingGroup = GetComponent<SortingGroup>();
    _itemUserInput = GetComponent<UserInput>();
    _collider = GetComponent<CircleCollider>();
}

void ElasmosaurusGame2_Item::Init() {
    _isUse = false;
    _isDie = false;
    DeactivateBelow(object);
    object->SetActive(false);
}

void ElasmosaurusGame2_Item::Show() {
    _isDie = false;
    _eatten = false;
    _isUse = true;
    bombSkelAni = {};
    object->SetActive(true);
    UserInputController::Instance()->SortingByOrderLayer();
    Tweens::Kill(this);
    const int bands = static_cast<int>(_gameData->waveColliders.size());
    // Orders are even: three bands give 0, 2 or 4. The order also settles the band in which the
    // item may sink.
    _sortingGroup->order = 2 * Random::Range(0, bands);
    SetTransform();
    SetItemSource();
    for (const Ref<Drawable>& part : object->GetComponentsInChildren<Drawable>()) part->SetAlpha(1);
    AutoMoveDown();
}

void ElasmosaurusGame2_Item::Hide() {
    _isUse = false;
    _isDie = true;
    // The fall, the flight and the blast's wait bear the item's id, the fades its object's: a reused item starts clean.
    Tweens::Kill(this);
    Tweens::Kill(object);
    _blast.Stop();
    DeactivateBelow(object);
    object->SetActive(false);
}

void ElasmosaurusGame2_Item::SetTransform() {
    // The item's parent sits at the area's centre, so the draw runs around 0: an area of 10 by 4
    // gives x from -5 to 5 and y from -2 to 2.
    const Vec2 half = _gameData->itemGenerationAreaRt.Size() / 2.f;
    object->SetLocalPosition({Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)});
    _scaleValue = Random::Range(_gameData->itemScaleMin, _gameData->itemScaleMax);
    object->SetLocalScale(_scaleValue);
    object->SetLocalRotation(Random::Range(0.f, FULL_TURN));
}

void ElasmosaurusGame2_Item::SetItemSource() {
    const bool isBomb = Random::Value() <= _gameData->negativeItemRatio;
    _eItemType = isBomb ? EElasmosaurusGame2_itemType::Negative : EElasmosaurusGame2_itemType::Positive;
    int look = 0;
    if (isBomb) {
        _eNegativeItemType = EElasmosaurusGame2_negativeItemType::Bomb;
    } else {
        look = Random::Range(0, static_cast<int>(EElasmosaurusGame2_positiveItemType::Length));
        _ePositiveItemType = static_cast<EElasmosaurusGame2_positiveItemType>(look);
    }
    // The kind's value is the index of its root, 0 for stones and 1 for bombs.
    const Ref<SceneObject> root = _itemTypeRootObjs[static_cast<int>(_eItemType)];
    root->SetActive(true);
    const Ref<SceneObject> shown = root->Child(look);
    shown->SetActive(true);
    if (!isBomb) return;
    bombSkelAni = shown->GetComponent<SkeletonView>();
    bombSkelAni->SetAnimation(ElasmosaurusConst::GAME2_BOMB_ANI_NAME_IDLE, true);
}

void ElasmosaurusGame2_Item::AutoMoveDown() {
    const Vec2 from = object->LocalPosition();
    const float deviation = _gameData->itemMoveDurationDeviation;
    // The distance is the same for all items, so the drawn time sets the speed: 4 seconds with a
    // deviation of 1 gives 3 to 5.
    const float seconds = _gameData->itmeMoveDuration + Random::Range(-deviation, deviation);
    Animate(object)
        .LocalPosition(from - Vec2(0, _gameData->itemMoveDistance))
        .Over(seconds, _gameData->itemMoveEaseType)
        .Id(this)
        .OnComplete(this, &ElasmosaurusGame2_Item::Hide);
}

void ElasmosaurusGame2_Item::BumbEffect(int layerOrder, Action middleCallback, Action endCallback) {
    _sortingGroup->order = layerOrder;
    object->SetLocalScale(1);
    for (const Ref<Drawable>& part : object->GetComponentsInChildren<Drawable>(true)) part->SetAlpha(1);
    // Cleared before the animation starts, or a flag left from an earlier blast would let `Blast`
    // run through at once.
    _isBlastOver = false;
    bombSkelAni->SetAnimation(ElasmosaurusConst::GAME2_BOMB_ANI_NAME_EXPO, false)->onComplete.Listen(this, [this] {
        _isBlastOver = true;
    });
    _blast = StartRoutine(Blast(std::move(middleCallback), std::move(endCallback)));
}

// With a delay of 0.5 and a blast of 1.2 seconds the hurt comes at 0.5 and the end at 1.2; a blast
// of 0.3 brings both at 0.3, in that order.
Routine ElasmosaurusGame2_Item::Blast(Action middleCallback, Action endCallback) {
    const double start = Time::Now();
    const double delay = _gameData->defeatDelay;
    // A blast shorter than the delay still hurts, once, before the bomb goes.
    co_await Until([this, start, delay] { return _isBlastOver || Time::Now() - start >= delay; });
    middleCallback();
    co_await Until([this] { return _isBlastOver; });
    endCallback();
}
