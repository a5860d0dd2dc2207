#pragma once

#include "engine/tween/Sequence.h"
#include "foundation/effects/Particle.h"

/// The parent of the particles of one burst or twinkle field. Each particle waits unseen, plays its act and is
/// destroyed; the last one takes the parent with it.
class Burst : public Component {
public:
    /// Adds what a particle does to its sequence, showing it included.
    using Act = std::function<void(const Sequence& sequence, Ref<SpriteView> particle)>;

    /// A tinted copy behind a particle, which shows as its outline.
    struct Edge {
        /// A white shape. It also replaces the sprite of the particle.
        Asset<Sprite> sprite;
        Color color;
        float scale = 1;
    };

    static Ref<Burst> Create(std::string name, Vec2 localPosition, Ref<Transform> parent = {});

    void Launch(Particle particle, float waitSeconds, const Act& act, const std::optional<Edge>& edge = {});

private:
    void Play(Particle particle, float waitSeconds, const Act& act);
    void Retire(Ref<SpriteView> particle);

    int _aliveCount = 0;

    COMPONENT(Burst)
};
