/*
 * Each late update casts a ray straight down from the target and lays this object at the first hit
 * that is neither a trigger nor the target itself; with no such hit it stays as it was.
 */
#include "islands/velociraptor/runner/RaptorShadow.h"

#include "engine/graphics/Drawable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Tovan::Dino::Velocirpator {

void RaptorShadow::LateUpdate() {
    const Vec2 from = target->Position();
    for (const RaycastHit& hit : Physics::RaycastAll(from, {0, -1})) {
        if (hit.collider->isTrigger || hit.collider->object == target) continue;
        object->SetPosition(hit.point);
        // With the defaults, a hit 150 units down gives a rise of 0.5, hence scale 0.7 and alpha
        // 0.7.
        const float rise = std::clamp(hit.distance / std::max(fullHeight, 1.f), 0.f, 1.f);
        object->SetLocalScale(1 - (1 - smallest) * rise);
        if (const Ref<Drawable> picture = GetComponent<Drawable>()) picture->SetAlpha(1 - 0.6f * rise);
        return;
    }
}

}  // namespace Tovan::Dino::Velocirpator
