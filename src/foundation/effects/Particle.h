#pragma once

#include "engine/graphics/SpriteView.h"

/// How one sprite of an effect looks when it is made.
struct Particle {
    /// In front of the stage and its gauge.
    static constexpr int FRONT_ORDER = 10000;

    Asset<Sprite> sprite;
    /// Local to the parent.
    Vec2 position{0};
    float scale = 1;
    Color color = Color::WHITE;
    int order = FRONT_ORDER;

    /// Makes it, as a new child of `parent`.
    Ref<SpriteView> Create(Ref<Transform> parent, std::string name = "particle") const;
};
