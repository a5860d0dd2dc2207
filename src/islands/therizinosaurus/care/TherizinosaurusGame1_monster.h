#pragma once

#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1Data.h"

/// A silly germ that wanders about its area on the dinosaur until it has been wiped twice.
class TherizinosaurusGame1_monster : public Component {
public:
    Asset<TherizinosaurusGame1Data> _gameData;
    Ref<UserInput> _userInput;
    /// Where Tubalo stands to wipe it.
    Ref<Transform> characterGenSpot;
    Ref<SkeletonView> _skelAni;
    /// Where it may be: a box collider, which takes no touches.
    Ref<BoxCollider> _monsterArea;
    Event<Ref<TherizinosaurusGame1_monster>> onTouch1;
    Event<Ref<TherizinosaurusGame1_monster>> onTouch2;

    void SetRandomTransform();
    /// Keeps it wandering until its second wipe.
    Routine MoveRandom();
    void StopMove();
    void PlayDieAni();
    void OnTouchMonster(const UserInputEventData& touch);

    Vec2 CharacterGenPosition() const { return characterGenSpot->Position(); }
    bool IsDie() const { return _bDie; }
    int TouchCount() const { return _curTouchCnt; }

private:
    void Start() override;
    /// A point inside the area. The area must overlap the screen; after many misses it takes the area's middle.
    Vec2 RandomPointInArea() const;
    Routine WaitAndMove(float seconds);

    bool _bDie = false;
    /// A wipe's fade is running, and further wipes wait for it.
    bool _bAction = false;
    int _curTouchCnt = 0;
    /// A move's tween is on its way.
    bool _isMoving = false;

    COMPONENT(TherizinosaurusGame1_monster, _gameData, _userInput, characterGenSpot, _skelAni, _monsterArea)
};
