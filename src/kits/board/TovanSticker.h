#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace Tovan {

/// A sticker board: the child drags each sticker from the bar onto its own place in the picture. A sticker dropped
/// elsewhere flies back. It reads the primary pointer itself, in its own space, so it sits at the world origin with
/// unit scale. Nothing starts it but `Play`, from the scene.
class TovanSticker : public Component {
public:
    enum class EBottomType { None = 0, UpDown = 1, Fade = 2 };
    enum class HintType { None = 0, HintAnimation = 1 };
    /// Tween ids; the fly-back of pair i has `MoveBack` + i.
    enum class ETweenId { HintAnimation = 1, WaveAnimation = 2, xSign = 4, MoveBack = 10 };

    /// One sticker, copy or place; `itemIndex` ties the three of a pair together.
    struct ItemInfo {
        Ref<SceneObject> obj;
        int itemIndex = -1;
        bool isEnabled = true;
        Vec2 originPosition{0};

        /// World position of its first sprite, else of its first skeleton; (0, 0) without either or while hidden.
        Vec2 GetCenter() const;
        /// Size in units of that sprite times the item's own scale, else the skeleton's size; (0, 0) as above.
        Vec2 GetScale() const;

        RECORD(ItemInfo, obj, itemIndex, isEnabled, originPosition)
    };
    using MyEvent = Event<ItemInfo>;

    /// The stickers in the bar; entry i of the other two lists belongs to entry i here.
    std::vector<ItemInfo> startItems;
    std::vector<ItemInfo> moveItems;
    /// An entry without object still counts towards completion.
    std::vector<ItemInfo> endItems;
    /// Flashed on a wrong place; optional.
    Ref<SceneObject> xSign;
    EBottomType bottomStartType = EBottomType::Fade;
    EBottomType bottomEndType = EBottomType::Fade;
    /// The bar; without it the bar operations do nothing.
    Ref<SceneObject> bottomObj;
    /// Pulse the copy while it is over its place.
    HintType hintType = HintType::HintAnimation;
    int startOrderInLayer = 1;
    int moveOrderInLayer = 2;
    /// Also of a landed copy.
    int endOrderInLayer = 1;
    int bottomOrderInLayer = 0;
    bool shuffleStartItems = false;
    bool activeClickEffect = true;
    /// The idle wave runs.
    bool activeScaleAnimation = true;
    /// A landing snaps onto the place with a burst and a bounce.
    bool activeSuccessAnimation = true;
    /// A failed drop leaves the sticker where it fell.
    bool dontBackToStartPosition = false;
    bool autoInitialize = true;
    bool activeXSignOnFail = false;
    /// Greatest distance between centres at which a copy counts as over its place, in units.
    float maxDistance = 250;
    RoutineHandle waveAnimation;

    MyEvent onItemSuccess;
    MyEvent onItemFail;
    MyEvent onItemEnterRange;
    MyEvent onItemExitRange;
    /// With the start item; the others with the copy.
    MyEvent onItemClicked;
    MyEvent onItemReleaseClicked;
    /// Once, as the last place is filled.
    Event<> onAllItemSuccess;
    Event<> onClickedNoItem;
    /// Every press and release while touch is on.
    Event<> onPress;
    Event<> onRelease;

    /// Pick radius around a start item, in units.
    static constexpr int MIN_TOUCH_DISTANCE = 100;

    void Initialize();
    void Play();
    void ActivateBottom(EBottomType type);
    void ActivateBottom() { ActivateBottom(bottomStartType); }
    void DeactivateBottom(EBottomType type, Action onRemoved);
    void DeactivateBottom(Action onRemoved) { DeactivateBottom(bottomEndType, std::move(onRemoved)); }
    void SetTouchEnable(bool isEnable);
    void StartWaveAnimation();
    void StopWaveAnimation();
    void SuccessAnimation(ItemInfo& mInfo, ItemInfo& eInfo);
    void BackToOriginPosition(ItemInfo& mItem);
    ItemInfo* GetStartItemByIndex(int index);
    ItemInfo* GetEndItemByIndex(int index);
    ItemInfo& GetMoveItemByIndex(int index) { return moveItems.at(index); }

    bool IsTouchEnable() const { return _isTouchEnable; }
    bool ForceSuccess() const { return _forceSuccess; }
    void SetForceSuccess(bool force) { _forceSuccess = force; }
    int SuccessCount() const { return _curSuccessCnt; }
    int SelectedIndex() const { return _selectedItemIdx; }

protected:
    void Awake() override;
    void Update() override;

private:
    void CreateBottom();
    void AlignStartItems();
    void TouchBegan();
    void TouchMoved();
    void TouchEnded();
    void BottomFade(float time, float alpha);
    bool CheckTargetInRange(const ItemInfo& mInfo, const ItemInfo& eInfo) const;
    Routine WaveAnimation();
    int _maxSuccessCnt() const { return static_cast<int>(endItems.size()); }
    Vec2 TouchPoint() const;
    float BottomHeight() const;

    bool _isTouching = false;
    bool _isTouchEnable = false;
    bool _isWavePlaying = false;
    int _selectedItemIdx = -1;
    int _curSuccessCnt = 0;
    /// Seconds of every bar animation.
    float _bottomGenTime = 1.5f;
    Vec2 _bottomPos{0};
    Vec2 _touchPosOffset{0};
    std::vector<Vec2> startItemPositions;
    bool _forceSuccess = false;

    COMPONENT(TovanSticker, startItems, moveItems, endItems, xSign, bottomStartType, bottomEndType, bottomObj, hintType,
              startOrderInLayer, moveOrderInLayer, endOrderInLayer, bottomOrderInLayer, shuffleStartItems,
              activeClickEffect, activeScaleAnimation, activeSuccessAnimation, dontBackToStartPosition, autoInitialize,
              activeXSignOnFail, maxDistance, onItemSuccess, onItemFail, onItemEnterRange, onItemExitRange,
              onItemClicked, onItemReleaseClicked, onAllItemSuccess, onClickedNoItem, onPress, onRelease, Initialize,
              Play, StartWaveAnimation, StopWaveAnimation)
};

}  // namespace Tovan
