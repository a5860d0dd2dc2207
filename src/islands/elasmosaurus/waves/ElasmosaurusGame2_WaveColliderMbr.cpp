/*
 * Copies a band's drawing order and rectangle into the component, then fits the box collider and
 * the object's local position to that rectangle.
 */
#include "islands/elasmosaurus/waves/ElasmosaurusGame2_WaveColliderMbr.h"

void ElasmosaurusGame2_WaveColliderMbr::SetValue(const ElasmosaurusGame2_WaveCollider& band) {
    layerOrder = band.layerOrder;
    colliderAreaRt = band.colliderAreaRt;
    UpdateColliderValue();
}

void ElasmosaurusGame2_WaveColliderMbr::UpdateColliderValue() {
    GetComponent<BoxCollider>()->size = colliderAreaRt.Size();
    object->SetLocalPosition(colliderAreaRt.Center());
}
