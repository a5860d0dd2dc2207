#pragma once

#include "engine/physics/Collider.h"
#include "foundation/sound/SoundScData.h"

/// The kinds of sky item, in the order of the template's children.
enum class EMicroraptorGame2_itemType {
    NONE = -1,
    FLY = 0,
    LADYBUG = 1,
    DRAGONFLY = 2,
    BOMB = 3,
    MAGNET = 4,
    LEHGTH = 5
};

namespace Tovan::Dino::Microraptor {

/// An insect, a bomb or a magnet in the sky. It rides up with the map, and flies off or vanishes when it is met.
class MicroraptorGame2_item : public Component {
public:
    Asset<SoundScData> soundScData;
    Ref<Collider> collider;
    /// Raised just before it destroys itself.
    Callback<Ref<MicroraptorGame2_item>> OnDestroy;
    /// Cleared at the end of the game, which stops an eaten insect's flight.
    bool bVisable = true;

    /// Shows the child of that kind.
    void Init(EMicroraptorGame2_itemType itemType);
    void SetItemPerType(EMicroraptorGame2_itemType itemType) { Init(itemType); }
    EMicroraptorGame2_itemType GetItemType() const { return type; }
    static bool IsInsect(EMicroraptorGame2_itemType itemType) {
        return itemType <= EMicroraptorGame2_itemType::DRAGONFLY && itemType > EMicroraptorGame2_itemType::NONE;
    }
    bool IsInsect() const { return IsInsect(type); }

    /// Not to be met: in its first second, and once it has been met.
    bool IsDie() const { return _isDie; }
    void DieItem() { _isDie = true; }
    /// Being pulled in by a fever.
    bool MovedInForce() const { return movedInForce; }

    /// Bobs up and down for as long as it lives.
    void StartAni();
    /// Swells, swoops through the two points and flies on to `target`, shrinking.
    void FlyUpAndFadeOut(Ref<Transform> target, Vec2 first, Vec2 second);
    void FadeOutInFever();
    void FeverAction();
    void BombAction();
    /// Kicked away to the right when `isRight`, spinning.
    void BombFeverAction(bool isRight);
    void MoveToTarget(Ref<Transform> target, float speed, Ref<Transform> parent);
    void StopMove();

private:
    void Awake() override;
    void Update() override;
    Routine Newborn();
    void DestroySelf();

    EMicroraptorGame2_itemType type = EMicroraptorGame2_itemType::NONE;
    bool _isDie = false;
    Ref<SceneObject> typeObj;
    bool isMoveToTarget = false;
    Ref<Transform> targetTransfrom;
    float fMoveSpeed = 0;
    /// Of an eaten insect's flight.
    float fNormalSpeed = 1000;
    bool movedInForce = false;
    Ref<Transform> _moveMouseTarget;
    bool isNormalMoveToTarget = false;

    // Nothing reads this.
    Vec2 microMousePosition{0};

    COMPONENT(MicroraptorGame2_item, soundScData, collider)
};

}  // namespace Tovan::Dino::Microraptor
