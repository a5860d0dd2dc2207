/*
 * Runs particles under one parent and counts them, so that the last to finish destroys the parent.
 */
#include "foundation/effects/Burst.h"

namespace {

constexpr float EDGE_RATIO = 1.5f;

}  // namespace

Ref<Burst> Burst::Create(std::string name, Vec2 localPosition, Ref<Transform> parent) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->SetLocalPosition(localPosition);
    return object->AddComponent<Burst>();
}

void Burst::Launch(Particle particle, float waitSeconds, const Act& act, const std::optional<Edge>& edge) {
    if (edge) {
        // The edge is a particle of its own with the same wait and act, one order behind. The
        // particle then shrinks, from 0.9 to 0.6 for instance, so that the edge shows around it.
        Play({edge->sprite, particle.position, edge->scale, edge->color, particle.order - 1}, waitSeconds, act);
        particle.sprite = edge->sprite;
        particle.scale /= EDGE_RATIO;
    }
    Play(std::move(particle), waitSeconds, act);
}

void Burst::Play(Particle particle, float waitSeconds, const Act& act) {
    // Hides the particle during its wait; the act has to raise the alpha.
    particle.color.a = 0;
    const Ref<SpriteView> view = particle.Create(object);
    ++_aliveCount;

    const Sequence sequence = Sequence(view).Wait(waitSeconds);
    act(sequence, view);
    // Added after the act, so it runs once everything the act appended has ended.
    sequence.Call(Action(this, [this, view] { Retire(view); }));
}

void Burst::Retire(Ref<SpriteView> particle) {
    particle->object->Destroy();
    if (--_aliveCount == 0) object->Destroy();
}
