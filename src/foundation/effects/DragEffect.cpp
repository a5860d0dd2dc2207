/*
 * Scatters short-lived sprites along the path of a held pointer. On each update `Follow` turns the
 * pixels moved since the last one into a pause and a number of particles, and `_createStatus`
 * blocks the next burst until that pause is over. A release starts the countdown that destroys the
 * object.
 */
#include "foundation/effects/DragEffect.h"

#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/tween/Animate.h"
#include "foundation/effects/Particle.h"

namespace {

constexpr Vec2 NO_SAMPLE{0};
constexpr float LINGER_SECONDS = 3;
constexpr float PARTICLES_PER_PIXEL = 0.025f;

float IntervalFor(int pixelsMoved) {
    if (pixelsMoved <= 5) return 0.08f;
    return pixelsMoved <= 7 ? 0.04f : 0.01f;
}

}  // namespace

void DragEffect::Update() {
    if (Input::PointerWentUp()) {
        // Forgets the last point, or the next touch would draw a trail from here.
        _beginPos = NO_SAMPLE;
        StartRoutine(Expire());
    }
    if (Input::IsPointerHeld()) Follow(Input::PointerPosition());
}

void DragEffect::Follow(Vec2 pointer) {
    // Both axes are added up: a move by (30, 50) counts as 80 pixels, which gives 80 * 0.025 = 2
    // particles.
    const Vec2 apart = glm::abs(_beginPos - pointer);
    const int pixelsMoved = static_cast<int>(apart.x + apart.y);
    _interval = IntervalFor(pixelsMoved);
    _distanceValue = std::max(1, static_cast<int>(pixelsMoved * PARTICLES_PER_PIXEL));
    // A new touch has no earlier point. Making both ends equal keeps the loop below from adding
    // particles.
    if (_beginPos == NO_SAMPLE) _beginPos = pointer;

    if (!_createStatus) {
        _createStatus = true;
        for (int i = 0; i < _distanceValue && _beginPos != pointer; ++i) {
            // Anywhere in the box that the two points span, not only on the line between them.
            CreateParticle({Random::Range(pointer.x, _beginPos.x), Random::Range(pointer.y, _beginPos.y)});
        }
        Sequence(this).Wait(_interval).Call([this] { _createStatus = false; });
    }
    _beginPos = pointer;
}

void DragEffect::CreateParticle(Vec2 screenPoint) {
    const Vec2 place = object->InverseTransformPoint(Camera::MainView().ScreenToWorld(screenPoint));
    const Ref<SceneObject> particle =
        Particle{.sprite = _curSprite, .position = place, .order = Particle::FRONT_ORDER - 1}.Create(object)->object;

    Animate(particle).Spin(360).Over(1).Loops(Tween::FOREVER);
    Animate(particle).PunchPosition({Random::Range(-30, 30), Random::Range(-30, 30)}, 2).Over(0.75f);
    Animate(particle).ShakePosition({Random::Range(-100, 100), Random::Range(-100, 50)}, 1).Over(2);
    // This ends first, so a particle lives for half a second whatever the tweens above last.
    Animate(particle).Scale(0).Over(0.5f).OnComplete(particle, &SceneObject::Destroy);
}

Routine DragEffect::Expire() {
    co_await Seconds(LINGER_SECONDS);
    object->Destroy();
}
