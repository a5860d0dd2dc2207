#pragma once

#include "engine/skeleton/Animator.h"
#include "engine/tween/Tween.h"
#include "foundation/input/UserInput.h"
#include "foundation/pool/ITovanPoolObject.h"

struct CorythosaurusGame2Data;

/// A bubble of the dance party. Shown, it rises from below the screen while it sways, with a surprise inside; a
/// press bursts it, and it rises on until its way is done.
class CorythosaurusGame2_bubble : public Component, public TovanQel::ITovanPoolObject {
public:
    /// The game's tuning, given by the game as it fills the pool, since the tuning names this bubble's template.
    Asset<CorythosaurusGame2Data> _gameData;
    /// What rises, and what sways inside it.
    Ref<SceneObject> _moveTarget;
    Ref<SceneObject> _shakeTarget;
    /// One child for each thing that a bubble may hold.
    Ref<SceneObject> _itemTypeRoot;
    Ref<UserInput> _userInput;
    /// Its bool "burst" pops it.
    Ref<Animator> _bubbleAnim;
    Callback<Ref<CorythosaurusGame2_bubble>> OnTouch;

    bool IsUse() const override { return _isUse; }
    void SetIsUse(bool isUse) override { _isUse = isUse; }
    void Init() override;
    void Show() override;
    void Hide() override;

    /// Taps are ignored.
    bool Die() const { return _die; }
    void SetDie(bool die) { _die = die; }

    /// From where it is shown, in units.
    static constexpr float RISE = 1500;
    static constexpr float START_Y = -500;
    static constexpr float BURST_SECONDS = 0.3f;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { StopMoving(); }
    void OnTouchBubble(const UserInputEventData& touch);
    Routine EmptyAfterBurst();
    void StopMoving();

    Ref<SceneObject> _curItemTypeObj;
    bool _isUse = false;
    bool _die = false;
    Tween _sway;
    Tween _rise;
    Tween _swell;
    RoutineHandle _emptying;

    COMPONENT(CorythosaurusGame2_bubble, _moveTarget, _shakeTarget, _itemTypeRoot, _userInput, _bubbleAnim)
};
