#pragma once

#include "engine/physics/Physics.h"
#include "foundation/input/PointerInfo.h"

/// Where a pointer is in the world at one moment.
struct UIPointer {
    struct Ray {
        Vec3 origin{0};
        /// The camera looks straight into the picture, so a cast along its rays tests a single point.
        Vec3 direction{0, 0, 1};
    };

    SharedPointerRecord<PointerInfo> pointer;
    Ray ray;
    Vec2 worldPosition{0};

    std::vector<RaycastHit> RaycastHits() const { return Physics::RaycastAll(Vec2(ray.origin), Vec2(ray.direction)); }
    RaycastHit RacastHit() const { return Physics::Raycast(Vec2(ray.origin), Vec2(ray.direction)); }
};

class PointerExtensionMethod {
public:
    /// The pointer as the main camera sees it now.
    static UIPointer WrapPointer(const SharedPointerRecord<PointerInfo>& pointer);
    /// Throws `std::invalid_argument` unless the record is a finger's, a mouse button's or the cursor's.
    static bool IsOverUI(const SharedPointerRecord<PointerInfo>& pointerInfo);
    /// The front-most collider under the pointer. One whose `VisualBounds` hold the point beats all others.
    static Ref<Collider> GetTopColliderOrNull(const UIPointer& pointer);
};
