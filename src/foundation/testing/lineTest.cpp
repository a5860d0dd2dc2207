/*
 * Follows one pointer from press to release: the press stores it, and each frame until the release
 * moves the target's object to its world position and then casts a ray from the centre towards it.
 */
#include "foundation/testing/lineTest.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace {

constexpr float RAY_LENGTH = 1000;

}  // namespace

void lineTest::Awake() {
    Log::Info("awake");
    handleInput->onPressed.Listen(this, &lineTest::OnPressed);
    handleInput->onReleased.Listen(this, &lineTest::OnReleased);
}

void lineTest::OnPressed(const UserInputEventData& touch) {
    Log::Info("press");
    curPointer = touch.pointer;
}

void lineTest::OnReleased() {
    Log::Info("release");
    curPointer = {};
}

void lineTest::Update() {
    if (!curPointer) return;
    const Vec2 finger = PointerExtensionMethod::WrapPointer(curPointer).worldPosition;
    handleInput->object->SetPosition(finger);

    const Vec2 center = centerTr->Position();
    // The finger gives only the direction and RAY_LENGTH the reach, so hits may lie beyond the
    // finger.
    for (const RaycastHit& hit : Physics::RaycastAll(center, finger - center, RAY_LENGTH)) {
        Log::Info("{}", hit.collider->object->Name());
    }
}
