#pragma once

#include <array>

#include "engine/graphics/SpriteView.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundScData.h"
#include "islands/carnotaurus/feeding/FeedingKinds.h"

namespace Tovan::Dino::Carnotaurus::Game1 {

/// One plate on the belt with one food on it, which the child drags to the carnotaur's mouth. It goes when it has
/// left the screen on the left, and its food when it is eaten.
class Food : public Component {
public:
    static constexpr int IITEM_NUMBER_GOOD = 4;
    static constexpr int IITEM_NUMBER_BAD = 4;
    static constexpr int IITEM_NUMBER_SOSO = 3;

    Asset<SoundScData> soundScData;
    /// Meat.
    std::vector<Asset<Sprite>> goodSprites;
    /// In the order of `ECranoGame1_baditemState`.
    std::vector<Asset<Sprite>> badSprites;
    /// Vegetables.
    std::vector<Asset<Sprite>> sosoSprites;
    /// "1" sits on the plate, "2" goes off.
    Asset<SkeletonData> bombSpineAsset;
    Ref<SceneObject> plateObj;
    /// Carries the touch target, a circle collider and a sorting group.
    Ref<SceneObject> itemObj;
    Ref<SpriteView> spriteItem;
    Ref<SkeletonView> spineItem;

    /// Set by the game when it makes the plate.
    Callback<Ref<Food>> OnFoodPress;
    Callback<Ref<Food>> OnFoodRelease;
    Action OnDestroy;

    ECranoGame1_itemState curItemState = ECranoGame1_itemState::NONE;
    ECranoGame1_baditemState curBadItemState = ECranoGame1_baditemState::NONE;
    /// Draw weights of GOOD, SOSO, BAD and BOMB.
    std::array<float, 4> itemGenRatio{110, 15, 20, 5};
    /// Eaten: the plate takes no more touches.
    bool isDie = false;

    /// Keeps the belt and draws the food.
    void InitSetItem(Ref<Transform> conveyorBelt);
    /// Puts the food back on its plate where it was picked up.
    void ResetInPlate();
    /// Marks the food eaten and takes it away; a bomb goes off first.
    void DestroyItemObj();
    void EattenByCarno() { bMove = false; }
    /// Lets go of a food that is being dragged and puts it back, without the drop check.
    void CancelDrag();
    bool IsDragged() const { return !!curActionPointer; }

private:
    static constexpr float LEFT_LIMIT_X = -1000;
    /// A dragged food stays inside these, in world units.
    static constexpr float DRAG_MIN_X = 50;
    static constexpr float DRAG_MAX_X = 1230;
    static constexpr float DRAG_MIN_Y = 50;
    static constexpr float DRAG_MAX_Y = 720;
    /// In front of the carnotaur while it is dragged.
    static constexpr int DRAGGED_ORDER = 11;
    static constexpr float BOMB_BLAST_SECONDS = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void DrawKind();
    void ShowSprite(const std::vector<Asset<Sprite>>& sprites);
    void ShowBomb();
    bool HasAllPictures() const;
    void OnPress(const UserInputEventData& touch);
    void OnRelease(const UserInputEventData& touch);
    void Leave();

    Ref<UserInput> userInput;
    PointerRef curActionPointer;
    Vec2 offsetCursorAndItem{0};
    Vec2 originalPos{0};
    int _restingOrder = 0;

    // Nothing reads these.
    Ref<Transform> ConveyorBeltTr;
    bool bDrag = false;
    bool bMove = false;

    COMPONENT(Food, soundScData, goodSprites, badSprites, sosoSprites, bombSpineAsset, plateObj, itemObj, spriteItem,
              spineItem, itemGenRatio)
};

}  // namespace Tovan::Dino::Carnotaurus::Game1
