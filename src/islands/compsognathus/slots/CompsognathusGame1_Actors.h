#pragma once

#include "engine/skeleton/SkeletonView.h"

/// The compsognathus beside the slot stall; the game plays its skeleton directly.
class CompsognathusGame1_Compsog : public Component {
public:
    Ref<SkeletonView> spineAni;

    COMPONENT(CompsognathusGame1_Compsog, spineAni)
};

/// Drisk, who cheers the child on at the stall. Each action plays on track 0.
class CompsognathusGame1_Drisk : public Component {
public:
    Ref<SkeletonView> spineAni;

    void SetIdleAction();
    void SetCheeringAction();
    void SetHappyShortAction();
    void SetHappyLongAction();

    COMPONENT(CompsognathusGame1_Drisk, spineAni)
};
