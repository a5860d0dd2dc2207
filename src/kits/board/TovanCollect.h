#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace Tovan {

/// A collect board: the child drags the right items from the board into the cart; a wrong one is refused. It reads
/// the primary pointer itself, in its own space, so it sits at the world origin with unit scale. Nothing starts it
/// but `Play` or `SetTouchEnable(true)`, from the scene.
class TovanCollect : public Component {
public:
    enum class HintType { None = 0, SizeAnimation = 1 };
    /// What a collected item does.
    enum class SuccessType { None = 0, Jump = 1, Fade = 2, Inactive = 3 };
    /// Tween ids; the fly-back of item i has `MoveBack` + i.
    enum class ETweenId { HintAnimation = 1, WaveAnimation = 2, SetItem = 3, xSign = 4, MoveBack = 10 };

    struct ItemInfo {
        Ref<SceneObject> obj;
        int itemIndex = -1;
        bool isEnabled = true;
        Vec2 originPosition{0};

        /// Size in units of its first sprite times its own scale, else its skeleton's size; (0, 0) while hidden.
        Vec2 GetScale() const;

        RECORD(ItemInfo, obj, itemIndex, isEnabled, originPosition)
    };
    struct StartItem : ItemInfo {
        bool isCorrectItem = true;

        RECORD(StartItem, obj, itemIndex, isEnabled, originPosition, isCorrectItem)
    };
    struct JumpClass {
        /// Where collected items land in the cart, in turn.
        std::vector<Ref<SceneObject>> successItemPositions;
        /// Height of the jump, in units.
        float jumpPower = 100;
        /// Seconds of the jump, and of the rest after it.
        float inputTime = 0.8f;

        RECORD(JumpClass, successItemPositions, jumpPower, inputTime)
    };
    using MyEvent = Event<ItemInfo>;

    /// Children of the board; entry i of `moveItems` belongs to entry i here.
    std::vector<StartItem> startItems;
    std::vector<ItemInfo> moveItems;
    /// The cart.
    ItemInfo endItem;
    /// Flashed on a wrong drop where the scene puts it; optional.
    Ref<SceneObject> xSign;
    /// Pulse the copy while it is over the cart.
    HintType hintType = HintType::SizeAnimation;
    SuccessType successType = SuccessType::None;
    int startOrderInLayer = 21;
    int moveOrderInLayer = 22;
    int endOrderInLayer = 20;
    /// The cart's scale while an item is over it.
    float cartScale = 1.1f;
    JumpClass jump;
    bool shuffleStartItems = false;
    bool activeClickEffect = true;
    bool activeWaveAnimation = true;
    /// A star burst on the cart at each collected item.
    bool activeSuccessEffect = true;
    /// The cart grows and the copy pulses for a wrong item too.
    bool hintForNotCorrectItems = true;
    /// A wrong item turns black and can no longer be picked.
    bool deactivateOnFail = false;
    bool backToOriginOnFail = true;
    bool autoInitialize = true;
    // Not read: the scene starts the board.
    bool autoPlay = true;

    MyEvent onItemSuccess;
    MyEvent onItemFail;
    MyEvent onItemEnterRange;
    MyEvent onItemExitRange;
    /// With the start item; the others with the copy.
    MyEvent onItemClick;
    MyEvent onItemUnClick;
    /// Once, as the last right item is collected (after its jump, for `Jump`).
    Event<> onAllItemSuccess;

    /// Pick radius around a start item, in units.
    static constexpr int MIN_TOUCH_DISTANCE = 100;

    void Initialize() { CreateBottom(); }
    void Play() { SetTouchEnable(true); }
    void SetTouchEnable(bool isEnable);
    void StartWaveAnimation();
    void StopWaveAnimation();
    void AlignStartItems();
    StartItem* GetStartItemByIndex(int index);
    ItemInfo& GetMoveItemByIndex(int index) { return moveItems.at(index); }
    void DeactivateItemWithBlack(int itemIndex);
    void BackToOriginPosition(int itemIndex);

    bool IsTouchEnable() const { return _isTouchEnable; }
    int SuccessCount() const { return _curSuccessCnt; }

protected:
    void Awake() override;
    void Update() override;

private:
    void CreateBottom();
    void TouchBegan();
    void TouchMoved();
    void TouchEnded();
    void StartHintAnimation(const Ref<SceneObject>& mObj);
    void StopHintAnimation(const Ref<SceneObject>& mObj);
    void ItemSuccess(int index);
    void ItemFail(int index);
    Routine SetOrderWhenFall(Ref<SceneObject> item, int order);
    Routine WaveAnimation();
    int _maxSuccessCnt() const;
    Vec2 TouchPoint() const;
    /// The world position of the cart's first sprite.
    Vec2 CartCenter() const;

    bool _isTouching = false;
    bool _isTouchEnable = false;
    bool _isWavePlaying = false;
    int _selectedItemIdx = -1;
    int _curSuccessCnt = 0;
    Vec2 _touchPosOffset{0};
    Vec2 _prevTouchPosition{0};
    std::vector<Vec2> startItemPositions;
    RoutineHandle waveAnimation;
    // Nothing reads it.
    Vec2 _bottomPos{0};

    COMPONENT(TovanCollect, startItems, moveItems, endItem, xSign, hintType, successType, startOrderInLayer,
              moveOrderInLayer, endOrderInLayer, cartScale, jump, shuffleStartItems, activeClickEffect,
              activeWaveAnimation, activeSuccessEffect, hintForNotCorrectItems, deactivateOnFail, backToOriginOnFail,
              autoInitialize, autoPlay, onItemSuccess, onItemFail, onItemEnterRange, onItemExitRange, onItemClick,
              onItemUnClick, onAllItemSuccess, Initialize, Play, SetTouchEnable, StartWaveAnimation, StopWaveAnimation)
};

}  // namespace Tovan
