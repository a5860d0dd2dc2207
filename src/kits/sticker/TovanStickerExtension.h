#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "kits/sticker/StickerKinds.h"
#include "kits/sticker/TovanStickerPart.h"

/// A bar of stickers that slides in; the child drags one onto the picture. A drop sticks to the nearest free end spot
/// or area under the dragged image that fits the sticker, or the sticker goes back to the bar. One finger drags at a
/// time: the others are ignored until it lifts.
///
/// Under `_moveRoot` lies one image with a collider for each `moveToSpriteID`; under `_endRoot` the end spots, named
/// "0", "1", ... with a collider each; under `_areaRoot` the areas, named by their ids, with a collider each.
class TovanStickerExtension : public Component {
public:
    std::vector<Ref<TovanStickerPart>> _stickers;
    /// The bar: it holds the parts, and slides.
    Ref<Transform> _startRoot;
    Ref<Transform> _moveRoot;
    Ref<Transform> _endRoot;
    Ref<Transform> _areaRoot;
    /// Where stickers dropped in areas are made.
    Ref<Transform> _areaGenStickerRoot;
    /// A taken part shows its `emptySprite` rather than vanishing.
    bool _bShowEmptySticker = false;
    /// The bar's place in the world when hidden, and in its parent when shown.
    Vec3 _stickerBarStartPos{0};
    Vec3 _stickerBarEndPos{0};
    /// Units per second, both ways.
    float _stickerBarMoveSpeed = 1000;
    Ease _stickerBarEaseType = Ease::Linear;
    /// The parts change places each time the bar comes in.
    bool _bShuffleSticker = false;
    /// Optional.
    Asset<AudioClip> stickerUpSound;
    Asset<AudioClip> stickerDownSound;
    /// When a drop sticks nowhere.
    Asset<AudioClip> stickerReleaseSound;
    EStickType _eStickType = EStickType::None;
    /// A sticker made in an area draws in front of those above it: its order is this less its height.
    int _screenHeight = 0;
    int _maxNumOfSuccessStick = 0;
    /// The dragged image pulses while it is over a target.
    bool _ActiveStickerInAreaEffect = false;
    EStickCollisionCheckType collisionCheckType = EStickCollisionCheckType::Intersect;

    Event<> _onPressSticker;
    /// At every release while touch is on, before the drop is tested.
    Event<> _onReleaseSticker;
    Event<> _onSuccessSitck;
    /// Once, at the stick that makes `_maxNumOfSuccessStick`.
    Event<> _onSuccessAllSitck;
    /// After every stick, with the count so far.
    Event<int> onSuccessPerStick;

    bool Touchable() const { return _enableTouch; }
    /// Turning it off ends a drag that runs as a failed drop.
    void SetTouchable(bool isTouchable);

    /// Slides the bar in from its hidden place; touch is on once it arrives. The argument is not read.
    void StartSticker(bool canTouchable);
    void ShowStickerBar();
    /// Touch off at once, then the bar slides out and `callback` runs.
    void UnShowStickerBar(Action callback = {});
    /// Each part in turn, from the left, swells and settles, over and over until a part is pressed. The arguments
    /// are not read: it always swells to 1.2, 0.5 s apart. A wave that runs goes on.
    void StartWaveEffect(float endScaleValue, float aniTerm);
    void StopWaveEffect();

    int SuccessCount() const { return _curNumOfSuccessStick; }
    Ref<TovanStickerPart> DraggedPart() const { return _curSelectedSticker; }
    const std::vector<bool>& UsedEndSpots() const { return endSpotInfoList; }
    bool IsWaving() const { return static_cast<bool>(_cWaveEffect); }

private:
    /// A found target.
    struct StickTarget {
        EStickColliderType type = EStickColliderType::None;
        Ref<Transform> target;
    };

    void Awake() override;
    /// After the input has moved the pointers for this frame.
    void LateUpdate() override;
    void OnDisable() override { CancelDrag(); }
    std::string CheckFields() const override;

    float SlideSeconds() const;
    std::vector<Ref<TovanStickerPart>> PartsInBar() const;

    void PlayStickerAnimation();
    void StopStickerAnimation();
    Routine WaveEffect(float endScaleValue, float aniTerm);
    void SetStickerCallback();
    StickTarget CheckToSitck(Ref<Transform> moveTarget);
    bool IsOverTarget(Ref<Transform> moveTarget) const;
    void stickToTarget(Ref<TovanStickerPart> selectedSticker, EStickColliderType type, Ref<Transform> target,
                       Vec2 dropPosition);
    void OnStickerPress(const UserInputEventData& data);
    void OnStickerRelease(const UserInputEventData& data);

    /// Follows the finger with the part's image; false when the drag has ended in the meantime.
    bool FollowPointer();
    /// Puts the part back in the bar.
    void ReturnToBar(Ref<TovanStickerPart> part) const;
    /// Forgets the drag, with the image back at rest.
    void EndDrag();
    void CancelDrag();

    bool _enableTouch = false;
    Tween _stickerTween;
    Ref<TovanStickerPart> _curSelectedSticker;
    PointerRef _curMousePointer;
    Ref<Transform> _moveTarget;
    RoutineHandle _cWaveEffect;
    int _curNumOfSuccessStick = 0;
    /// By the end spots' names: a sticker is on it.
    std::vector<bool> endSpotInfoList;

    // Nothing reads these.
    EStickerBar_ShowType _eStickerBarShowType = EStickerBar_ShowType::None;
    float moveOffset = 0;
    int _selectedStartPart = -1;
    bool _bPressStikcer = false;
    Vec3 _curOffset{0};
    Ref<BoxCollider> safetyArea;

    COMPONENT(TovanStickerExtension, _stickers, _startRoot, _moveRoot, _endRoot, _areaRoot, _areaGenStickerRoot,
              _eStickerBarShowType, _bShowEmptySticker, _stickerBarStartPos, _stickerBarEndPos, _stickerBarMoveSpeed,
              _stickerBarEaseType, _bShuffleSticker, stickerUpSound, stickerDownSound, stickerReleaseSound, _eStickType,
              _screenHeight, _maxNumOfSuccessStick, _ActiveStickerInAreaEffect, moveOffset, collisionCheckType,
              _onPressSticker, _onReleaseSticker, _onSuccessSitck, _onSuccessAllSitck, StartSticker, ShowStickerBar,
              StopWaveEffect)
};
