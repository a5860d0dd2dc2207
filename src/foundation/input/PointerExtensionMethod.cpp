/*
 * Links pointer records to the UI, the world and the colliders. A record's dynamic type gives the
 * id for the UI check, while its screen position becomes a world point, which serves both the
 * raycast and the choice among its hits.
 */
#include "foundation/input/PointerExtensionMethod.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/Camera.h"
#include "engine/input/Touch.h"
#include "engine/ui/Ui.h"
#include "foundation/camera/VisualBounds.h"
#include "foundation/input/SortingRank.h"

namespace {

// The left button, with id 0, shares the cursor's id; the right one, with id 1, gets LEFT_MOUSE_ID
// - 1.
int PointerIdOf(const PointerInfo* record) {
    if (dynamic_cast<const MouseCursorInfo*>(record)) return Touch::LEFT_MOUSE_ID;
    if (const auto* button = dynamic_cast<const MouseButtonInfo*>(record)) {
        return Touch::LEFT_MOUSE_ID - button->mouseButtonId;
    }
    if (const auto* touch = dynamic_cast<const TouchInfo*>(record)) return touch->touchId;
    throw std::invalid_argument("Passed pointerInfo is not a TouchInfo or MouseCursorInfo");
}

}  // namespace

UIPointer PointerExtensionMethod::WrapPointer(const SharedPointerRecord<PointerInfo>& pointer) {
    const Vec2 point = Camera::MainView().ScreenToWorld(pointer->currentPosition);
    return {.pointer = pointer, .ray = {.origin = {point, 0}}, .worldPosition = point};
}

bool PointerExtensionMethod::IsOverUI(const SharedPointerRecord<PointerInfo>& pointerInfo) {
    return Ui::IsPointerOver(PointerIdOf(pointerInfo.get()));
}

Ref<Collider> PointerExtensionMethod::GetTopColliderOrNull(const UIPointer& pointer) {
    // Pairs compare their first member first: a hit whose bounds hold the point on layer 0 beats
    // one without on layer 5. Layer and then order decide between equals.
    const auto claim = [&](const RaycastHit& hit) {
        const Ref<VisualBounds> bounds = hit.collider->GetComponent<VisualBounds>();
        return std::pair(bounds && bounds->Contains(pointer.worldPosition), SortingRank::Of(hit.collider->object));
    };
    const std::vector<RaycastHit> hits = pointer.RaycastHits();
    const auto top = std::ranges::max_element(hits, {}, claim);
    return top == hits.end() ? nullptr : top->collider;
}
