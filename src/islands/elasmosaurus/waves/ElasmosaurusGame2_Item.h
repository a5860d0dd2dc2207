#pragma once

#include <array>

#include "engine/graphics/SortingGroup.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"
#include "foundation/pool/ITovanPoolObject.h"
#include "islands/elasmosaurus/waves/ElasmosaurusGame2Data.h"
#include "islands/elasmosaurus/waves/ElasmosaurusGame2Kinds.h"

/// A stone or a bomb of the wave game's pool. It appears somewhere in the spawn area and falls, among the waves of
/// the band that its drawing order gives it, until it is tapped, sinks or its fall ends.
class ElasmosaurusGame2_Item : public Component, public TovanQel::ITovanPoolObject {
public:
    /// Given by the game as it fills its pool.
    Asset<ElasmosaurusGame2Data> _gameData;
    /// The stone looks, `Stone1` to `Stone3`, and the bomb.
    std::array<Ref<SceneObject>, 2> _itemTypeRootObjs;

    bool IsUse() const override { return _isUse; }
    void SetIsUse(bool isUse) override { _isUse = isUse; }
    void Init() override;
    void Show() override;
    void Hide() override;

    void SetTransform();
    void SetItemSource();
    void AutoMoveDown();
    /// A bomb's blast where it is, drawn at `layerOrder`: `middleCallback` after the data's `defeatDelay`, and
    /// `endCallback` when the blast is over. The middle comes first in any case.
    void BumbEffect(int layerOrder, Action middleCallback, Action endCallback);

    EElasmosaurusGame2_itemType ItemType() const { return _eItemType; }
    bool Eatten() const { return _eatten; }
    void SetEatten(bool eatten) { _eatten = eatten; }
    /// Sunk, or back in the pool.
    bool IsDie() const { return _isDie; }
    void SetDie(bool isDie) { _isDie = isDie; }
    float ScaleValue() const { return _scaleValue; }
    int LayerOrder() const { return _sortingGroup->order; }
    void SetLayerOrder(int order) { _sortingGroup->order = order; }
    Ref<UserInput> ItemUserInput() const { return _itemUserInput; }
    Ref<CircleCollider> Collider() const { return _collider; }

private:
    void Awake() override;
    Routine Blast(Action middleCallback, Action endCallback);

    EElasmosaurusGame2_itemType _eItemType = EElasmosaurusGame2_itemType::None;
    EElasmosaurusGame2_positiveItemType _ePositiveItemType = EElasmosaurusGame2_positiveItemType::None;
    EElasmosaurusGame2_negativeItemType _eNegativeItemType = EElasmosaurusGame2_negativeItemType::None;
    bool _eatten = false;
    bool _isUse = false;
    bool _isDie = false;
    float _scaleValue = 1;
    Ref<SortingGroup> _sortingGroup;
    Ref<UserInput> _itemUserInput;
    Ref<CircleCollider> _collider;
    Ref<SkeletonView> bombSkelAni;
    RoutineHandle _blast;
    bool _isBlastOver = false;

    COMPONENT(ElasmosaurusGame2_Item, _itemTypeRootObjs)
};
