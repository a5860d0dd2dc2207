#pragma once

#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonView.h"

/// Raised with the collider that a delayed point test has found.
using RayShotEvent = Event<Ref<Collider>>;

/// A touchable actor: it follows the primary pointer while touch is on. A press either starts a drag, or, while only
/// clicks are allowed, a point test that looks for a collider under the finger a moment later.
class Character : public Component {
public:
    Event<> onTouchBegan;
    /// Every frame of a press while dragging is allowed.
    Event<> onTouchMove;
    Event<> onTouchEnd;
    RayShotEvent onRayShot;
    /// A press while dragging is not allowed.
    Event<> onRayTouch;

    /// Recorded by `SetInitPos`, in the world.
    Vec2 initPos{0};
    /// The pointer in the world, refreshed every frame while touch is on.
    Vec2 touchPos{0};
    Ref<SkeletonView> skeletonAnimation;
    /// What `ToInitPos` moves.
    Ref<Transform> moveTransform;
    /// Seconds of the skeleton's own time before the point test looks.
    float idleToPunchTime = 0;

    void Init();
    void SetTouchEnable(bool isEnable) { _isTouchEnable = isEnable; }
    void SetOnlyClick() { _isDragEnable = false; }
    void SetDragEnable() { _isDragEnable = true; }
    void SetInitPos();
    void ToInitPos();
    /// Puts `target` at `touch` plus `offset` widened with the screen.
    void SetPosition(Ref<Transform> target, Vec2 touch, Vec2 offset);
    /// Gives the animation's length in seconds, or 0 if it is unknown.
    float SetAnimation(const std::string& name, bool loop);
    void TouchBegan();
    void TouchMove() { onTouchMove(); }
    void TouchEnd() { onTouchEnd(); }
    void SetTouchUp();
    void RayShot();

private:
    void Start() override { Init(); }
    void Update() override;
    Routine RayShotRoutine();

    // Nothing reads these.
    Vec2 offset{0};
    std::vector<Ref<SceneObject>> mouseInArea;
    bool _isTouchDown = false;

    bool _isTouchEnable = false;
    bool _isDragEnable = false;
    bool _isTouchRectIn = false;
    bool _isRayShotRunning = false;
    RoutineHandle _rayShot;

    COMPONENT(Character, onTouchBegan, onTouchMove, onTouchEnd, onRayShot, onRayTouch, initPos, skeletonAnimation,
              moveTransform, idleToPunchTime, offset, mouseInArea, Init, SetTouchEnable, SetOnlyClick, SetDragEnable,
              SetInitPos, ToInitPos, TouchBegan, TouchMove, TouchEnd, SetTouchUp, RayShot)
};
