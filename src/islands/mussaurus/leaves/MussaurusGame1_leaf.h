#pragma once

#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundScData.h"
#include "islands/mussaurus/leaves/LeafKinds.h"
#include "islands/mussaurus/leaves/MussaurusGame1Data.h"

namespace Tovan::Dino::Mussaurus {

/// A leaf on its spot. Its first child is the good leaf and its second the dark one, each with its two looks.
/// A touch makes it shrink away; a new leaf then grows in on the spot.
class MussaurusGame1_leaf : public Component {
public:
    Asset<MussaurusGame1Data> _gameData;
    Ref<UserInput> _userInput;
    Asset<SoundScData> soundScData;
    /// Once it has shrunk away.
    Event<Ref<MussaurusGame1_leaf>> OnDisAppearLeaf;
    /// At a touch that counts, before it shrinks.
    Event<Ref<MussaurusGame1_leaf>> OnTouch;

    /// Types it (-1 at random), puts it on its spot, and lets it grow in when it is `respawn`.
    void Init(Ref<Transform> parent, Event<Ref<MussaurusGame1_leaf>>::Listener disappear, bool respawn,
              int eGenItemType);
    void SetType(int eGenItemType);
    void SetTransform(Ref<Transform> parent);
    /// Turns it into a new leaf, good only or drawn anew, fading the old look out and the new one in.
    void ForceToSetLeafType(bool isOnlyPositive);

    EMussaurusGame1_itemType ItemType() const { return _eItemType; }
    /// Growing in or shrinking away: a touch only gets a small mark.
    bool IsBusy() const { return _isDie || _isScaling; }
    /// The look that shows.
    Ref<SceneObject> LookObject() const;

private:
    void Awake() override;
    void OnReleased(const UserInputEventData& touch);
    void DrawLook();
    void ShowLook();

    EMussaurusGame1_itemType _eItemType = EMussaurusGame1_itemType::None;
    EMussaurusGame1_positiveItemType _ePositiveType = EMussaurusGame1_positiveItemType::None;
    EMussaurusGame1_negativeItemType _eNegativeType = EMussaurusGame1_negativeItemType::None;
    bool _isDie = false;
    bool _isScaling = false;
    /// The re-typing that a makeover started, which a later one replaces.
    bool _isRetyping = false;

    COMPONENT(MussaurusGame1_leaf, _gameData, _userInput, soundScData)
};

}  // namespace Tovan::Dino::Mussaurus
