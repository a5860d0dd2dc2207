#pragma once

#include "engine/physics/Collider.h"
#include "islands/elasmosaurus/waves/ElasmosaurusGame2Data.h"

/// A band of waves in the scene. Its box follows the band's rectangle in the data.
class ElasmosaurusGame2_WaveColliderMbr : public Component {
public:
    int layerOrder = 0;
    Rect colliderAreaRt;

    void SetValue(const ElasmosaurusGame2_WaveCollider& band);
    /// Sizes the box to the rectangle and puts it there, in the space of the object's parent.
    void UpdateColliderValue();
    Ref<BoxCollider> Collider() const { return _collider; }

private:
    void Awake() override { _collider = GetComponent<BoxCollider>(); }

    Ref<BoxCollider> _collider;

    COMPONENT(ElasmosaurusGame2_WaveColliderMbr, layerOrder, colliderAreaRt)
};
