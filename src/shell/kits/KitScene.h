#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

/// Runs a scene that shows one interaction kit by itself: it starts the kit, and once the kit is done it goes back
/// to the main scene.
class KitScene : public Component {
public:
    /// Seconds from the scene's start to `onBegin`.
    float beginDelay = 1;
    /// Seconds from `LeadOn` to the main scene, for the celebration to be seen.
    float leadOnDelay = 2.5f;
    /// Starts the kit.
    Event<> onBegin;
    /// Raised as the scene leads on.
    Event<> onLeadOn;

    /// Goes back to the main scene once, however often it is called.
    void LeadOn();

private:
    void Start() override;
    Routine LeadOnAfterDelay();

    bool _isLeaving = false;

    COMPONENT(KitScene, beginDelay, leadOnDelay, onBegin, onLeadOn, LeadOn)
};
