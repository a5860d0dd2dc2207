/*
 * Plays the splash once at the given order, then destroys its object.
 */
#include "islands/elasmosaurus/waves/ElasmosaurusGame2_WaveColEffect.h"

void ElasmosaurusGame2_WaveColEffect::PlayEffect(int layerOrder) {
    _sortingGroup->order = layerOrder;
    skelAni->SetAnimation("1", false)->onComplete.Listen(object, &SceneObject::Destroy);
}
