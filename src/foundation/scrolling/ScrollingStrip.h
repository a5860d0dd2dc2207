#pragma once

#include "engine/scene/Component.h"

/// An endless strip of copies of one tile. It moves the tile's parent, so give the tile a parent of its own; each
/// time that has travelled one interval, a copy joins behind and the oldest tile goes. Copies have the scale 1.
/// The subclasses say in which space it all happens.
class ScrollingStrip : public Component {
public:
    Event<Ref<SceneObject>> onDuplicated;
    /// Starts at full speed with the scene.
    bool moveOnAwake = true;
    Vec2 moveDirection{-1, 0};
    /// Units per second. A change takes effect with the next `StartMove`.
    float maxMovementSpeed = 1;
    /// The first tile.
    Ref<SceneObject> duplicateTargetObject;
    int maxActiveObjectCount = 2;
    /// From one tile to the next, in units.
    float duplicateInterval = 20;

    /// Known once the strip has woken.
    Ref<SceneObject> duplicatedObjectsParent;

    /// Both go from the present speed evenly to the new one, and replace a change that is under way.
    void StartMove(float changeSpeedTime) { ChangeSpeed(maxMovementSpeed, changeSpeedTime); }
    void StopMove(float changeSpeedTime) { ChangeSpeed(0, changeSpeedTime); }

    float CurrentMovementSpeed() const { return currentMovementSpeed; }
    /// The tiles, oldest first.
    const std::vector<Ref<SceneObject>>& ActiveObjects() const { return activeObjects; }

    void Awake() override;
    void Start() override;
    void Update() override;
    std::string CheckFields() const override;

private:
    virtual Vec2 PlaceOf(const Transform& transform) const = 0;
    virtual void Put(Transform& transform, Vec2 place) const = 0;

    Vec2 Direction() const;
    void Duplicate();
    void ChangeSpeed(float speed, float seconds);
    Routine Ramp(float from, float to, float seconds);

    std::vector<Ref<SceneObject>> activeObjects;
    /// Since the last copy.
    float curMoveDistance = 0;
    float currentMovementSpeed = 0;
    RoutineHandle _ramp;

    RECORD(ScrollingStrip, onDuplicated, moveOnAwake, moveDirection, maxMovementSpeed, duplicateTargetObject,
           maxActiveObjectCount, duplicateInterval, StartMove, StopMove)
};
