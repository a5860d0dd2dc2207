#pragma once

#include "islands/corythosaurus/Const.h"
#include "islands/corythosaurus/CorythosaurusActor.h"

/// The dinosaur that is being cleaned.
class CorythosaurusGame1_corytho : public CorythosaurusActor {
public:
    /// Once and back to idle, or looping.
    void PlaySurprisedAction(bool isLoop) { PlayAni(CorythosaurusConst::GAME1_CORYTHO_ANI_NAME_SURPRISED, !isLoop); }
    void PlayIdleAction() { PlayAni(CorythosaurusConst::GAME1_CORYTHO_ANI_NAME_IDLE, false); }
    void PlayHappyAction() { PlayAni(CorythosaurusConst::GAME1_CORYTHO_ANI_NAME_HAPPY, false); }

private:
    void Start() override { PlayIdleAction(); }

    COMPONENT(CorythosaurusGame1_corytho)
};
