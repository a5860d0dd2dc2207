#pragma once

#include "engine/graphics/SpriteView.h"

namespace Tovan {

/// A marker that invites a touch. It is unseen until it is activated.
class Inducement : public Component {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

protected:
    void Awake() override {
        _renderer = object->GetComponentInChildren<SpriteView>(true);
        _renderer->SetAlpha(0);
    }

    Ref<SpriteView> _renderer;

    RECORD(Inducement, Activate, Deactivate)
};

}  // namespace Tovan
