/*
 * Moves the strip down a little in each frame while isScroll is set, and carries its rows from the
 * bottom to the top in turn.
 */
#include "islands/carnotaurus/runner/HillScroll.h"

#include "engine/core/Time.h"
#include "engine/graphics/SpriteView.h"

namespace Tovan::Dino::Carnotaurus::Game2 {

void HillScroll::StartScroll(float newSpeed) {
    speed = newSpeed;
    isScroll = true;
    prevPos = object->LocalPosition();
}

void HillScroll::Update() {
    if (!isScroll || scrollObj.empty()) return;
    object->MoveLocalBy({0, -speed * Time::Delta()});
    if (prevPos.y - object->LocalPosition().y < fIntervalRange) return;
    prevPos = object->LocalPosition();
    const Ref<SceneObject> row = scrollObj[curScrollObjIdx];
    // With 4 rows of 100 the lowest goes up by 400, which puts it right above the top row. It also
    // becomes the last sibling, and UpdateLayerOrder has to follow, as it numbers by that order.
    row->MoveLocalBy({0, fIntervalRange * scrollObj.size()});
    row->SetAsLastSibling();
    UpdateLayerOrder();
    curScrollObjIdx = (curScrollObjIdx + 1) % static_cast<int>(scrollObj.size());
}

void HillScroll::UpdateLayerOrder() {
    int order = FIRST_ORDER;
    for (const Ref<SpriteView>& view : object->GetComponentsInChildren<SpriteView>(true)) {
        if (view->object != object) view->order = order++;
    }
}

}  // namespace Tovan::Dino::Carnotaurus::Game2
