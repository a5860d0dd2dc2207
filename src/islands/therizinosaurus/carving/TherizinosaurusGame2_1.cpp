/*
 * Keeps a held handle on an outline: a press stores the pointer, a release drops it, and in
 * between Update casts a ray towards the finger.
 */
#include "islands/therizinosaurus/carving/TherizinosaurusGame2_1.h"

#include "engine/physics/Physics.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "islands/therizinosaurus/TherizinosaurusConst.h"

void TherizinosaurusGame2_1::Start() {
    _handle->onPressed.Listen(this, [this](const UserInputEventData& touch) { _curPointer = touch.pointer; });
    _handle->onReleased.Listen(this, [this] { _curPointer = {}; });
}

void TherizinosaurusGame2_1::Update() {
    if (!_curPointer) return;
    const Vec2 centre = _centerPivotTr->Position();
    const Vec2 toFinger = PointerExtensionMethod::WrapPointer(_curPointer).worldPosition - centre;
    // A zero vector has no direction, and normalizing it would give NaN.
    if (toFinger == Vec2(0)) return;
    for (const RaycastHit& hit : Physics::RaycastAll(centre, glm::normalize(toFinger))) {
        // If the ray meets the outline more than once, the last hit listed wins.
        if (hit.collider->object->Name() == TherizinosaurusConst::GAME2_LINE_COLLIDER_NAME)
            _handle->object->SetPosition(hit.point);
    }
}
