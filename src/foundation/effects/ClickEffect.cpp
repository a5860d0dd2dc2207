/*
 * Plays a touch mark: `ShowEffect` stores the scale and starts a routine that places the object,
 * steps through its sprites and destroys it.
 */
#include "foundation/effects/ClickEffect.h"

#include "engine/tween/Animate.h"
#include "foundation/effects/Particle.h"
#include "foundation/util/Util.h"

using namespace Tovan;

namespace {

constexpr float FRAME_SECONDS = 0.05f;

}  // namespace

void ClickEffect::ShowEffect(Vec2 position, float localScale) {
    localSacle = localScale;
    StartRoutine(Effect(position));
}

std::string ClickEffect::CheckFields() const {
    return effectSprites.empty() ? "expected at least one frame in effectSprites" : "";
}

Routine ClickEffect::Effect(Vec2 position) {
    if (isFail) {
        // With `isFail` set, the object needs a first child.
        const Ref<SceneObject> cross = object->Child(0);
        cross->SetActive(true);
        Animate(cross).Scale(1.65f).Over(0.2f);
    }
    const Ref<SpriteView> view = GetComponent<SpriteView>();
    view->sprite = effectSprites.at(0);
    view->order = Particle::FRONT_ORDER;
    object->SetLocalPosition(position);
    object->SetLocalScale(Util::GetScreenScale().x * localSacle);

    // The wait follows each change of frame, so five frames last 4 * 0.05 = 0.2 seconds. A single
    // frame gets no wait before the object is destroyed.
    for (size_t frame = 1; frame < effectSprites.size(); ++frame) {
        view->sprite = effectSprites[frame];
        co_await Seconds(FRAME_SECONDS);
    }
    object->Destroy();
}
