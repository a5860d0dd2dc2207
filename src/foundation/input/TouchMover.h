#pragma once

#include "engine/scene/Component.h"

/// A question for its owner, as in `{this, &Game::IsOnPiece}`. Unset it says yes; once the owner is gone, no.
class TCondition {
public:
    TCondition() = default;
    template <class Pointer, class Function>
    TCondition(Pointer owner, Function function)
        : _ask(Owner(owner), [=](bool& answer) {
              if constexpr (std::is_member_function_pointer_v<Function>) {
                  answer = ((*owner).*function)();
              } else {
                  answer = function();
              }
          }) {}

    bool operator()() const {
        bool answer = false;
        _ask(answer);
        return answer;
    }

private:
    Callback<bool&> _ask = [](bool& answer) { answer = true; };
};

using TAction = Action;

/// Tells its owner how the primary pointer drags, and offers the moves that the owner may answer with. It moves
/// nothing by itself, and does nothing at all before `SetInit`.
class TouchMover : public Component {
public:
    /// The pointer in the world, now and after the last step of the drag.
    Vec2 touchPos{0};
    Vec2 previousPos{0};

    TCondition onTouchBeganCondition, onTouchMovedCondition, onTouchEndCondition;
    TAction onTouchBeganAction, onTouchMovedAction, onTouchEndAction;
    TAction onSetTouchEnableAction, onSetTouchDisableAction;
    /// A pause drops a drag without its end action.
    TAction onPauseAction, onPlayAction;

    /// Clears all conditions and actions, so set them afterwards. Touch is off.
    void SetInit();
    void SetTouchEnable(bool enable);
    /// Ends the drag without its end action.
    void SetTouchEnd() { _isTouchBegan = false; }

    // These set the object's local position.
    void SetPos(Vec2 pos);
    void SetObjSetTouchPos(Vec2 objOffset = Vec2(0)) { SetPos(touchPos + objOffset); }
    /// Moves as the pointer did, without leaving the area.
    void SetObjSetDeltaTouchPos(const Rect& objArea);
    /// Replaces a return that is pending.
    void SetObjToReturnPos(Vec2 returnPos, Action action, float delay);
    void CancelObjToReturnPos() { _timer.Stop(); }

private:
    void Start() override;
    void Update() override;
    void FollowPause(bool isPause);
    void FollowPointer();
    Routine Return(Vec2 returnPos, Action action, float delay);

    bool _isInit = false;
    bool _isTouchEnable = false;
    bool _isTouchBegan = false;
    /// Set while the game runs and clear while it is paused. It starts the wrong way round, so that the first frame
    /// reports the state.
    bool _isPreviousStatePause = false;
    RoutineHandle _timer;

    COMPONENT(TouchMover)
};
