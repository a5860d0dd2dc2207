/*
 * Creates a skeletal character under a parent, places it, starts its looping animation and gives
 * it a box collider. Presses reach the caller's action through a touch detector, once other code
 * has enabled it.
 */
#include "shell/title/Dinosaur.h"

#include "engine/physics/Collider.h"
#include "foundation/util/Util.h"
#include "foundation/widgets/ColldierTouchDetector.h"

using namespace Tovan;

namespace {

constexpr Vec2 TOUCH_BOX{600, 600};

}  // namespace

void Dinosaur::InitMain(Ref<Transform> parent, Ref<SkeletonView>& spineAnimation, const Asset<SkeletonData>& assetData,
                        float pos_x, float pos_y, float pos_z, const std::string& name, int sortOrder,
                        Action actionCall) {
    spineAnimation = Util::CreateSpineAniObj(assetData);
    const Ref<SceneObject> character = spineAnimation->object;
    character->SetParent(parent, false);
    character->SetLocalScale(1);
    character->SetLocalPosition({pos_x, pos_y});
    character->SetLocalZ(pos_z);
    character->SetName(name);
    spineAnimation->order = sortOrder;
    spineAnimation->SetAnimation("1", true);

    const Ref<BoxCollider> box = character->AddComponent<BoxCollider>();
    box->offset = Vec2(0);
    box->size = TOUCH_BOX;
    // Without an action the character keeps its collider but gets no detector.
    if (!actionCall) return;
    const Ref<ColldierTouchDetector> detector = character->AddComponent<ColldierTouchDetector>();
    // Disabled before the action is attached, so that no press runs it early.
    detector->SetTouchEnable(false);
    detector->onMouseDown.Listen(std::move(actionCall));
}
