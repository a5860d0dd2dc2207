#pragma once

#include "engine/scene/Component.h"

/// While it is enabled, the back key raises `action`, unless something newer has claimed the key.
class BackKey : public Component {
public:
    Event<> action;

private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(BackKey, action)
};
