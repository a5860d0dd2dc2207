#pragma once

#include "engine/graphics/Text.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundScData.h"
#include "islands/gallimimus/catching/GallimimusGame1Data.h"

namespace Tovan::Dino::Gallimimus {

/// The catching gallimimus: it runs along the ground to where the child taps, and eats, spits or reels as the
/// game tells it. `headPivot` is what moves and turns; the catch area rides on it.
class GallimimusGame1_gallimi : public Component {
public:
    Asset<GallimimusGame1Data> _gameData;
    Ref<SkeletonView> _skelAni;
    /// The ground that the child taps.
    Ref<UserInput> _input;
    /// Its mouth: an item that meets it is caught.
    Ref<Collider> _itemCol;
    float _moveAreaPadding = 0;
    Ref<Transform> headPivot;
    Asset<SoundScData> soundScData;

    /// Raised for each touch that it accepts.
    Callback<Ref<GallimimusGame1_gallimi>> OnInputTouch;

    bool IsMove() const { return _isMove; }
    bool IsEatting() const { return _isEatting; }
    bool Victory() const { return _victory; }
    bool CanMove() const { return _canMove; }

    void PlayAni(std::string_view aniName, bool addIdle, Action endCallback = {});
    void PlayRunAction();
    void PlayEatAction();
    void PlaySpitAction();
    void PlayDefeatAction();
    void PlayHappyAction();
    void PlayIdleAction();
    /// The idle hint: it stands and sulks until the next accepted touch.
    void SetVictory();
    void UnSetVictory();
    void MoveStop() { _canMove = false; }
    void StopAni() { _skelAni->timeScale = 0; }
    float GetEndPosX(float targetPos, bool isDirRight, float offsetX) const;

    /// Test controls: the half-width of the marks `left` and right`, and the size of the pivot.
    void OnChangeInput();
    void OnSliderChange();
    void OndragStart(const UserInputEventData& touch);
    void OndragEnd(const UserInputEventData& touch);
    void OnDragStart() {}
    void OnDragEnd() {}

private:
    static constexpr float SCREEN_WIDTH = 1280;

    void Start() override;
    void OnPress(const UserInputEventData& touch);
    void OnSkeletonEvent(const std::string& name);
    /// A catch: no moves and no more catches until `aniName` has played.
    void PlayBusy(std::string_view aniName);
    void StopMove();

    bool _isMove = false;
    bool _isEatting = false;
    bool _victory = false;
    bool _canMove = true;
    bool isCurDirRight = false;
    std::string idleName = "1";

    // Test controls, and what their handlers record; the game does not read them.
    Ref<Toggle> touchToggle;
    Ref<Toggle> dragToggle;
    Ref<Slider> scaleSlider;
    Ref<Text> input;
    Ref<Transform> left;
    Ref<Transform> right;
    float size = 0;
    PointerRef curDragPoint;
    float startPosX = 0;

    COMPONENT(GallimimusGame1_gallimi, _gameData, _skelAni, _input, _itemCol, _moveAreaPadding, headPivot, soundScData,
              touchToggle, dragToggle, scaleSlider, input, left, right, OnChangeInput, OnSliderChange)
};

}  // namespace Tovan::Dino::Gallimimus
