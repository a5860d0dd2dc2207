#pragma once

#include "engine/physics/Collider.h"
#include "foundation/input/UserInput.h"

/// A first try at the tracing handle, which no stage uses: while it is held, the handle slides along the outline
/// named "line" where a ray from the centre towards the finger meets it.
class TherizinosaurusGame2_1 : public Component {
public:
    Ref<Transform> _centerPivotTr;
    Ref<UserInput> _handle;

private:
    void Start() override;
    void Update() override;

    PointerRef _curPointer;

    // Nothing reads this.
    Ref<PolygonCollider> colliders;

    COMPONENT(TherizinosaurusGame2_1, _centerPivotTr, _handle, colliders)
};
