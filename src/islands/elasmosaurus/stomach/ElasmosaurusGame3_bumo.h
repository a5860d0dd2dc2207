#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/TargetJoint.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"

/// Bumo the beetle, who rolls a stone about the stomach: dragged, a joint pulls him after the finger; sent, he rolls
/// to where the stomach was tapped. His stone hits the fish that it meets.
class ElasmosaurusGame3_bumo : public Component {
public:
    /// Every frame in which he rolls; twice in one in which he is dragged and on his way as well.
    Callback<Ref<ElasmosaurusGame3_bumo>> OnBumoRollingStone;
    Callback<Ref<ElasmosaurusGame3_bumo>> OnBumoRollingStart;
    Callback<Ref<ElasmosaurusGame3_bumo>> OnBumoRollingEnd;
    /// The stone's area: what it hits.
    Ref<CircleCollider> bumoColCollider;
    Ref<SkeletonView> _skelAni;
    /// Where he may roll; only `BumoPosInArea` asks.
    Ref<Collider> _bumoMoveAreaCollider;

    void OnPressBumo(const UserInputEventData& data);
    void OnReleaseBumo(const UserInputEventData& data);
    void OnAutoMoveStartBumo();
    void OnAutoMoveEndBumo();
    /// A strike: once, then at rest unless he is dragged.
    void PlayAct();
    /// Cheering, and deaf to touches from then on.
    void HappyAction();
    void CheckFlip();
    /// Mirrors him if `x` lies behind him.
    void TurnTowards(float x);

    /// Lets go of the dragging finger.
    void StopMove();
    void SetPosition(Vec2 position);
    void IdleAction();
    void AngryAction() { _bAngry = true; }
    void StopAction() { _skelAni->timeScale = 0; }
    bool BumoPosInArea() const;

    bool Angry() const { return _bAngry; }
    bool IsDragged() const { return bStartDrag; }
    bool IsAutoMove() const { return bAutoMove; }
    bool IsRolling() const { return bStartDrag || bAutoMove; }
    bool IsRightDir() const { return bRightDir; }
    bool IsGameStart() const { return bGameStart; }

private:
    void Awake() override;
    void Update() override;
    void Loop(std::string_view animation);
    void Restless();

    Ref<UserInput> _bumoUserInput;
    Ref<TargetJoint> joint;
    /// The joint's pull while he is dragged; at other times it lets him go, so that his own moves are free.
    float _dragForce = 0;
    PointerRef _curBumoPointer;
    Vec2 _bumoOffset{0};
    bool _bAngry = false;
    bool bGameStart = true;
    /// The finger's x in the frame before.
    float startPosX = 0;
    bool bRightDir = true;
    bool bStartDrag = false;
    bool bAutoMove = false;

    // Nothing reads these.
    bool _canMove = true;
    bool canDragMove = false;
    bool _isAniEvent = false;

    COMPONENT(ElasmosaurusGame3_bumo, bumoColCollider, _skelAni, _bumoMoveAreaCollider)
};
