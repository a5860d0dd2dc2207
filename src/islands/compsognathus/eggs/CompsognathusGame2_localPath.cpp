/*
 * Reads the curve from the children's world positions, then moves the object along it and puts it
 * back; SetPath must run before StartPath and Reset, which use what it stored.
 */
#include "islands/compsognathus/eggs/CompsognathusGame2_localPath.h"

#include "engine/tween/Animate.h"

namespace {

constexpr float PATH_SECONDS = 1;

}  // namespace

void CompsognathusGame2_localPath::SetPath() {
    paths.clear();
    const std::vector<Ref<SceneObject>> points = object->Children();
    for (size_t i = 0; i < points.size(); ++i) {
        // Three children give one start and two curve points.
        if (i == 0) {
            originalPos = points[i]->Position();
        } else {
            paths.push_back(points[i]->Position());
        }
    }
}

void CompsognathusGame2_localPath::StartPath(Action endCallback) {
    Animate(object).Path(paths).Over(PATH_SECONDS, Ease::InSine).OnComplete(std::move(endCallback));
}

void CompsognathusGame2_localPath::Reset() {
    object->SetPosition(originalPos);
}
