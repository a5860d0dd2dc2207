#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "foundation/sound/SoundScData.h"
#include "islands/elasmosaurus/feeding/ElasmosaurusGame1Data.h"
#include "islands/elasmosaurus/feeding/ElasmosaurusGame1Kinds.h"

class ElasmosaurusGame1_item;

/// The elasmosaurus of the feeding game. Its long neck reaches for whatever the child taps: the skeleton's bone
/// "ik_neck" follows `neckPos`, which rides on `neckSpot`, and the neck bends after it.
class ElasmosaurusGame1_Elasmo : public Component {
public:
    /// The rest place of `neckSpot`, in the elasmosaurus's own space: where the mouth is when the neck is at ease.
    static constexpr Vec2 NECK_DEFAULT_POS{249, 235};

    Asset<ElasmosaurusGame1Data> _gameData;
    Ref<SkeletonView> skelAni;
    /// What the neck's bone follows.
    Ref<Transform> neckPos;
    /// What the neck's tweens move.
    Ref<Transform> neckSpot;
    Asset<SoundScData> soundScData;

    /// Places it at `start`, in its parent's space, and swims to `end` at `speed` units a second.
    void IntroEnter(Vec2 start, Vec2 end, float speed, Action endCallback);
    /// Reaches out to `targetPos`, a world point, eats `item` there and draws the neck back.
    void StretchNeck(Ref<ElasmosaurusGame1_item> item, Vec2 targetPos, Action endCallback = {});
    void Eat(EElasmosaurusGame1_itemType itemType, EElasmosaurusGame1_negativeItemType negativeType);
    /// The idle hint: impatient, until the next press on an item.
    void AngryAction();
    void IdleAction();
    Routine HappyAction(Action onClear);
    void CachingGameData();

    /// Stunned by an urchin: presses are ignored meanwhile.
    bool IsDefeat() const { return _isDefeat; }
    void SetDefeat(bool isDefeat) { _isDefeat = isDefeat; }
    bool Angry() const { return _bAngry; }

private:
    void Start() override;
    void Update() override;
    void FollowNeck();
    void Rewind(Ref<ElasmosaurusGame1_item> item, Action endCallback);
    Routine Recover();

    Bone bone;
    bool _isDefeat = false;
    bool _bAngry = false;
    RoutineHandle _recovering;

    // Nothing reads this.
    Ref<Transform> eatSpot;

    COMPONENT(ElasmosaurusGame1_Elasmo, _gameData, skelAni, neckPos, neckSpot, eatSpot, soundScData)
};
