#pragma once

#include <array>

#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Tween.h"
#include "foundation/input/UserInput.h"
#include "foundation/pool/ITovanPoolObject.h"
#include "islands/elasmosaurus/feeding/ElasmosaurusGame1Data.h"
#include "islands/elasmosaurus/feeding/ElasmosaurusGame1Kinds.h"

/// A fish or an urchin of the feeding game's pool. It appears at one of the spots and drifts sideways until it is
/// tapped or its drift ends, and then goes back to the pool.
class ElasmosaurusGame1_item : public Component, public TovanQel::ITovanPoolObject {
public:
    /// Given by the game as it fills its pool.
    Asset<ElasmosaurusGame1Data> _gameData;
    /// The fish looks, `Fish1` to `FIsh5`, and the urchin looks, `SeaUrchin1` and `SeaUrchin2`.
    std::array<Ref<SceneObject>, 2> _itemTypeRootObjs;

    bool IsUse() const override { return _isUse; }
    void SetIsUse(bool isUse) override { _isUse = isUse; }
    void Init() override;
    void Show() override;
    void Hide() override;

    void SetTransform();
    void SetItemSource();
    void AutoMove();
    /// Plays its one-shot and then calls back.
    void EattenByElasmo(Action callback);

    EElasmosaurusGame1_itemType ItemType() const { return _eItemType; }
    EElasmosaurusGame1_negativeItemType NegativeType() const { return _eNegativeItemType; }
    EElasmosaurusGame1_positiveItemType PositiveType() const { return _ePositiveItemType; }
    /// Tapped: later presses are ignored.
    bool Eatten() const { return _eatten; }
    void SetEatten(bool eatten) { _eatten = eatten; }
    /// Back in the pool.
    bool IsDie() const { return _isDie; }
    Ref<UserInput> ItemUserInput() const { return _itemUserInput; }
    Ref<CircleCollider> Collider() const { return _collider; }
    /// The drift, while it runs.
    Tween MoveTween() const { return _moveTween; }

private:
    void Awake() override;

    EElasmosaurusGame1_itemType _eItemType = EElasmosaurusGame1_itemType::None;
    EElasmosaurusGame1_positiveItemType _ePositiveItemType = EElasmosaurusGame1_positiveItemType::None;
    EElasmosaurusGame1_negativeItemType _eNegativeItemType = EElasmosaurusGame1_negativeItemType::None;
    bool _eatten = false;
    bool _isUse = false;
    bool _isDie = false;
    Tween _moveTween;
    Ref<UserInput> _itemUserInput;
    Ref<CircleCollider> _collider;
    Ref<SkeletonView> _skelAni;

    COMPONENT(ElasmosaurusGame1_item, _gameData, _itemTypeRootObjs)
};
