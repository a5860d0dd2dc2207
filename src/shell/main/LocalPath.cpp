/*
 * Records the children's places once, before the first lap, since the children move along with
 * their parent.
 */
#include "shell/main/LocalPath.h"

#include "engine/tween/Animate.h"

namespace {

constexpr float LAP_SECONDS = 1;
constexpr int PATH_RESOLUTION = 10;

}  // namespace

void LocalPath::Awake() {
    for (const Ref<SceneObject>& child : object->Children()) {
        paths.push_back({child->Position(), child->Z()});
    }
}

void LocalPath::OnEnable() {
    Animate(object)
        .Path(paths, PATH_RESOLUTION)
        .Over(LAP_SECONDS, Ease::OutQuad)
        .Loops(Tween::FOREVER)
        .Id(object)
        .OnStep(this, [this] { OnStep(); });
}

void LocalPath::OnDisable() {
    // The laps have no end of their own, and enabling again would add a second tween to the first.
    Tweens::Kill(object);
}
