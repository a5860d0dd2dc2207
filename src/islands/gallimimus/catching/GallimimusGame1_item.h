#pragma once

#include "engine/physics/Collider.h"
#include "foundation/pool/ITovanPoolObject.h"
#include "islands/gallimimus/catching/GallimimusGame1Data.h"

namespace Tovan::Dino::Gallimimus {

enum class GallimimusGame1_itemType { None = -1, Postivie = 0, Negative = 1, Bomb = 2, Length = 3 };
enum class GallimimusGame1_positiveType { None = -1, Apple = 0, Grape = 1, Orange = 2, Peach = 3, Length = 4 };
enum class GallimimusGame1_negativeType { None = -1, Apple = 0, Grape = 1, Orange = 2, Peach = 3, Length = 4 };

/// One thing that the tree drops, from the game's pool: a fresh fruit, a rotten one or a bomb. Its three children
/// hold the looks of each type in that order: the fruits one child per look, the bomb a skeleton of its own. It
/// falls, turning, to the ground and fades there unless the gallimimus catches it first.
class GallimimusGame1_item : public Component, public TovanQel::ITovanPoolObject {
public:
    /// Given by the game, since the data does not know the pool's copies.
    Asset<GallimimusGame1Data> _gameData;
    Ref<Collider> _itemCol;

    bool IsUse() const override { return _isUse; }
    void SetIsUse(bool isUse) override { _isUse = isUse; }
    void Init() override;
    void Show() override;
    void Hide() override;

    /// Caught: it stops; a fruit goes at once, a bomb goes off first.
    void DieAction();
    /// The game is over: it fades where it is.
    void ForceDie();

    bool IsDie() const { return _isDie; }
    GallimimusGame1_itemType ItemType() const { return _eItemType; }

private:
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float DROP_SCALE = 0.9f;
    static constexpr float PUNCH_DEGREES = 80;
    static constexpr float PUNCH_SECONDS = 10;
    static constexpr int PUNCH_VIBRATO = 5;
    static constexpr float PUNCH_ELASTICITY = 0.5f;
    /// Either way, of the turn that it ends its fall with.
    static constexpr float END_TURN_DEGREES = 30;

    void DrawType();
    void Fall();
    void OnFallEnd();
    void FadeAway();
    /// Ends its fall, its turns and its fades, so that a reused item starts clean.
    void StopTweens();

    GallimimusGame1_itemType _eItemType = GallimimusGame1_itemType::None;
    GallimimusGame1_positiveType _ePositiveType = GallimimusGame1_positiveType::None;
    GallimimusGame1_negativeType _eNegativeType = GallimimusGame1_negativeType::None;
    Ref<SceneObject> _curItemTypeObj;
    Ref<SceneObject> _curItemObj;
    bool _isUse = false;
    bool _isDie = false;

    COMPONENT(GallimimusGame1_item, _itemCol)
};

}  // namespace Tovan::Dino::Gallimimus
