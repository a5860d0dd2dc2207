#pragma once

#include "engine/scene/Component.h"

/// An invisible image over a stage. While it is active no press reaches the stage's touch targets; the home button
/// lies above it. `use: shell/stages/touch-lock` makes one that starts locked.
class TouchLock : public Component {
public:
    void Lock();
    void Unlock();
    bool IsLocked() const { return object->IsActiveSelf(); }

    COMPONENT(TouchLock, Lock, Unlock)
};
