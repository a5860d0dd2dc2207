#pragma once

#include "engine/graphics/SortingGroup.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/sound/SoundScData.h"
#include "islands/elasmosaurus/waves/ElasmosaurusGame2Data.h"

class ElasmosaurusGame2_Item;

/// The elasmosaurus of the wave game, with its head above the waves: it swallows the stones that the child sends it
/// and is sooty and dizzy for a moment after a bomb.
class ElasmosaurusGame2_Elasmo : public Component {
public:
    Asset<ElasmosaurusGame2Data> _gameData;
    Ref<SkeletonView> skelAni;
    /// Where tapped stones fly to; kept on the data's mouth position.
    Ref<Transform> mouthSpot;
    Asset<SoundScData> soundScData;

    void Eat(Ref<ElasmosaurusGame2_Item> item);
    void AngryAction();
    void IdleAction();
    Routine HappyAction(Action onClear);

    /// Hurt by a bomb: presses are ignored meanwhile.
    bool IsDefeat() const { return _isDefeat; }
    void SetDefeat(bool isDefeat) { _isDefeat = isDefeat; }
    bool Angry() const { return _bAngry; }
    int LayerOrder() const { return _sortingGroup->order; }
    void SetLayerOrder(int order) { _sortingGroup->order = order; }

private:
    void Awake() override { _sortingGroup = GetComponent<SortingGroup>(); }
    void Update() override;
    Routine Recover();

    Ref<SortingGroup> _sortingGroup;
    bool _isDefeat = false;
    bool _bAngry = false;
    RoutineHandle _recovering;

    // Nothing reads these.
    Ref<SceneObject> _insectItem;
    bool _canCheckItem = false;

    COMPONENT(ElasmosaurusGame2_Elasmo, _gameData, skelAni, mouthSpot, soundScData)
};
