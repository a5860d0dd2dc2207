#pragma once

#include "engine/tween/Tween.h"
#include "foundation/effects/Inducement.h"

namespace Tovan {

/// A marker that fades in and out, a second each way.
class Inducement02 : public Inducement {
public:
    /// Does nothing while it is active.
    void Activate() override;
    void Deactivate() override;

private:
    Tween seq;

    COMPONENT(Inducement02)
};

}  // namespace Tovan
