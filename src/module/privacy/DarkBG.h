#pragma once

#include "engine/scene/Component.h"

/// Dims the screen behind its object, which stands in the middle of it, and takes the taps there.
class DarkBG : public Component {
public:
    Event<> onClicked;

private:
    void Awake() override;

    COMPONENT(DarkBG)
};
