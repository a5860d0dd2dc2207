#pragma once

#include "engine/physics/Collider.h"
#include "foundation/input/UserInput.h"
#include "islands/mussaurus/maze/MazeKinds.h"
#include "islands/mussaurus/maze/MussaurusGame2Data.h"

namespace Tovan::Dino::Mussaurus {

/// One cell of the maze. Its children, in the order of the codes, are meat, a vegetable, the entrance, the exit, a
/// footprint and an apple; meat and vegetables have several looks. The cell's own picture is the path under them.
class MussaurusGame2_item : public Component {
public:
    Asset<MussaurusGame2Data> _gameData;
    Ref<UserInput> userInput;
    /// At a press on the cell.
    Event<Ref<MussaurusGame2_item>> OnDrag;

    void Init(EMussaurusGame2_itemType code, Vec2 pos);
    /// The hint's pulse, and its end.
    void ShowScalingEffect();
    void UnShowScalingEffect();
    /// Swells and fades, then turns into a footprint.
    void DieAction(Action continuation);
    void ShowFootPrint(Vec2 pos);
    /// Shakes, as meat does when it is tapped.
    void Shake();

    EMussaurusGame2_itemType ItemType() const { return _eItemType; }
    bool IsExit() const { return _eItemType == EMussaurusGame2_itemType::Exit; }
    bool Die() const { return _die; }
    /// Column and row.
    Vec2 Pos() const { return _pos; }
    Ref<Collider> GetCollider() const { return GetComponent<Collider>(); }

private:
    void Awake() override;
    void OnUserRelease(const UserInputEventData& touch);
    void PlayTweenAni(Action continuation);
    void InactvieAllTransform(Ref<Transform> transform);

    EMussaurusGame2_itemType _eItemType = EMussaurusGame2_itemType::None;
    Vec2 _pos{0};
    bool _die = false;

    // Nothing reads these.
    EMussaurusGame2_positiveItemType _ePositiveType = EMussaurusGame2_positiveItemType::None;
    EMussaurusGame2_negativeItemType _eNegativeType = EMussaurusGame2_negativeItemType::None;

    COMPONENT(MussaurusGame2_item, userInput)
};

}  // namespace Tovan::Dino::Mussaurus
