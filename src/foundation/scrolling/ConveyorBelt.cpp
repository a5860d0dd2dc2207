/*
 * Moves the holders by a common step each frame and then deals with those that have reached the
 * target end. Two parallel lists keep the holders and their loop flags, so an insertion or removal
 * has to touch both at the same index. The sign of the speed picks the target, and the loop flag
 * decides on arrival whether a holder is used again or destroyed.
 */
#include "foundation/scrolling/ConveyorBelt.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Animate.h"

namespace {

constexpr float ARRIVAL_DISTANCE = 0.001f;
constexpr float SPEED_CHANGE_TIME = 1;

}  // namespace

int ConveyorBelt::AddItem(Ref<SceneObject> item, Vec2 itemLocalPosition, Vec2 initOffset, bool isLoop) {
    // The number that names the holder is also the id given back, and `SetLoop` finds the holder
    // by that name.
    const Ref<SceneObject> holder = SceneObject::Create(std::to_string(itemCount), object);
    holder->SetLocalPosition(startPos + initOffset);
    item->SetParent(holder);
    item->SetLocalScale(1);
    item->SetLocalPosition(itemLocalPosition);
    itemObjList.push_back(holder);
    itemLoopList.push_back(isLoop);
    return itemCount++;
}

void ConveyorBelt::SetBeltSpeed(float speed, bool immediately) {
    // An older change left running would keep writing `_speed` against the new one.
    _speedChange.Kill();
    if (immediately) {
        _speed = speed;
    } else {
        _speedChange = AnimateValue(this, _speed, speed, [this](float now) { _speed = now; }).Over(SPEED_CHANGE_TIME);
    }
}

void ConveyorBelt::SetLoop(int objID, bool isLoop) {
    const auto found = std::ranges::find(itemObjList, std::to_string(objID), &SceneObject::Name);
    if (found != itemObjList.end()) itemLoopList[found - itemObjList.begin()] = isLoop;
}

void ConveyorBelt::Update() {
    const Vec2 target = _speed >= 0 ? endPos : startPos;
    const float step = std::abs(_speed) * Time::Delta();
    // `Arrive` erases from and appends to `itemObjList`, which would invalidate the loop below, so
    // arrivals are collected first.
    std::vector<Ref<SceneObject>> arrived;
    for (const Ref<SceneObject>& holder : itemObjList) {
        holder->SetLocalPosition(MoveTowards(holder->LocalPosition(), target, step));
        if (glm::distance(holder->LocalPosition(), target) < ARRIVAL_DISTANCE) arrived.push_back(holder);
    }
    for (const Ref<SceneObject>& holder : arrived) Arrive(holder);
}

void ConveyorBelt::Arrive(Ref<SceneObject> holder) {
    const auto index = std::ranges::find(itemObjList, holder) - itemObjList.begin();
    const bool isLoop = itemLoopList[index];
    const bool hasQueue = isfillSameItem && itemObjList.size() > 1;
    if (isLoop && !hasQueue) return holder->SetLocalPosition(startPos);

    itemObjList.erase(itemObjList.begin() + index);
    itemLoopList.erase(itemLoopList.begin() + index);
    if (isLoop) {
        // With the last holder at (10, 0) and a gap of (-2, 0) this one goes to (8, 0). `hasQueue`
        // ensures that a holder is left after the erase.
        holder->SetLocalPosition(itemObjList.back()->LocalPosition() + _itemGap);
        itemObjList.push_back(holder);
        itemLoopList.push_back(true);
    } else {
        holder->Destroy();
        onItemDestroyed();
    }
}

void ConveyorBelt::OnDestroy() {
    for (const Ref<SceneObject>& holder : itemObjList) {
        if (holder) holder->Destroy();
    }
}
