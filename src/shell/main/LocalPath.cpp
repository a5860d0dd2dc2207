#include "shell/main/LocalPath.h"

#include "engine/tween/Animate.h"

namespace {

constexpr float LAP_SECONDS = 1;

}  // namespace

void LocalPath::Awake() {
    for (const Ref<SceneObject>& child : object->Children()) {
        paths.push_back({child->Position(), child->LocalZ()});
    }
}

void LocalPath::OnEnable() {
    std::vector<Vec2> points;
    for (const Vec3& point : paths) points.emplace_back(point.x, point.y);
    Animate(object).Path(points).Over(LAP_SECONDS, Ease::OutQuad).Loops(Tween::FOREVER).Id(object).OnStep(this, [this] {
        OnStep();
    });
}

void LocalPath::OnDisable() {
    Tweens::Kill(object);
}
