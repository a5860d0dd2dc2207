/*
 * Moves the parent of the tiles by at most the distance left to the next interval, then appends a
 * copy and drops the oldest tile if there are too many. `Awake` has to run before `Start`, because
 * it fills the list from which `Duplicate` takes the newest tile. `ChangeSpeed` and `Ramp` only
 * set the speed that `Update` reads.
 */
#include "foundation/scrolling/ScrollingStrip.h"

#include "engine/core/Time.h"
#include "engine/scene/Template.h"

std::string ScrollingStrip::CheckFields() const {
    if (!duplicateTargetObject || !duplicateTargetObject->Parent()) {
        return "duplicateTargetObject must name a tile that has a parent";
    }
    if (object->IsChildOf(duplicateTargetObject)) return "the strip cannot be a part of the tile that it copies";
    if (maxActiveObjectCount < 1) return "maxActiveObjectCount must be at least 1";
    if (duplicateInterval <= 0) return "duplicateInterval must be above 0";
    return {};
}

void ScrollingStrip::Awake() {
    duplicatedObjectsParent = duplicateTargetObject->Parent();
    activeObjects = {duplicateTargetObject};
}

void ScrollingStrip::Start() {
    Duplicate();
    if (moveOnAwake) StartMove(0);
}

void ScrollingStrip::Update() {
    const float wanted = Time::Delta() * currentMovementSpeed;
    if (wanted <= 0) return;
    const float rest = duplicateInterval - curMoveDistance;
    const Vec2 before = PlaceOf(*duplicatedObjectsParent);
    // With an interval of 20, 19.9 travelled and 0.3 wanted, the parent moves 0.1, so the copy is
    // made at the interval itself.
    Put(*duplicatedObjectsParent, before + Direction() * std::min(wanted, rest));

    // Far from the origin every step is rounded. Counting the way really made keeps the tiles over the screen.
    curMoveDistance += glm::dot(PlaceOf(*duplicatedObjectsParent) - before, Direction());
    // Tests the wanted step, since rounding can leave the measured way just short of the interval.
    if (wanted < rest) return;
    curMoveDistance = 0;
    Duplicate();
}

Vec2 ScrollingStrip::Direction() const {
    // Normalizing a zero vector would divide by zero.
    return moveDirection == Vec2(0) ? moveDirection : glm::normalize(moveDirection);
}

void ScrollingStrip::Duplicate() {
    if (activeObjects.empty()) return;  // it woke without a tile
    const Ref<SceneObject> newest = activeObjects.back();
    const Ref<SceneObject> copy = Instantiate(newest, duplicatedObjectsParent);
    // Direction (-1, 0) and interval 20 put the copy at x = 20 when the newest tile is at x = 0.
    Put(*copy, PlaceOf(*newest) - Direction() * duplicateInterval);
    copy->SetLocalZ(0);
    copy->SetLocalScale(1);

    activeObjects.push_back(copy);
    // The copy is already made, so even with a maximum of 1 its model is destroyed only
    // afterwards.
    if (std::ssize(activeObjects) > maxActiveObjectCount) {
        if (activeObjects.front()) activeObjects.front()->Destroy();
        activeObjects.erase(activeObjects.begin());
    }
    onDuplicated(copy);
}

void ScrollingStrip::ChangeSpeed(float speed, float seconds) {
    _ramp.Stop();
    if (seconds > 0) {
        _ramp = StartRoutine(Ramp(currentMovementSpeed, speed, seconds));
    } else {
        currentMovementSpeed = speed;
    }
}

Routine ScrollingStrip::Ramp(float from, float to, float seconds) {
    for (float timer = 0; timer < seconds;) {
        timer += Time::Delta();
        // From 0 to 10 over 2 seconds this gives 2.5 after 0.5 seconds. The clamp keeps a long
        // last frame from overshooting `to`.
        currentMovementSpeed = Lerp(from, to, Clamp01(timer / seconds));
        co_await NextFrame();
    }
}
