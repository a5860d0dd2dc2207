/*
 * Builds a child object at the particle's local position and scale, and gives it a `SpriteView`
 * with its looks.
 */
#include "foundation/effects/Particle.h"

Ref<SpriteView> Particle::Create(Ref<Transform> parent, std::string name) const {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->SetLocalPosition(position);
    object->SetLocalScale(scale);

    const Ref<SpriteView> view = object->AddComponent<SpriteView>();
    view->sprite = sprite;
    view->color = color;
    view->order = order;
    return view;
}
