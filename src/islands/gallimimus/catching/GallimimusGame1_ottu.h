/*
 * Plays looping and one-shot animations on one skeleton; a one-shot falls back to a stored idle
 * name, and swapping that name is how the victory pose outlasts the next reaction.
 */
#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "islands/gallimimus/GallimimusConst.h"

namespace Tovan::Dino::Gallimimus {

/// Ottu beside the tree: he cheers every fresh fruit, winces at the rest, and waves the child on in the idle hint.
class GallimimusGame1_ottu : public Component {
public:
    Ref<SkeletonView> _skelAni;

    void PlayAni(std::string_view aniName, bool addIdle) {
        if (!addIdle) {
            _skelAni->SetAnimation(aniName, true);
            return;
        }
        // The one-shot replaces whatever plays, and the loop queued behind it takes the idleName
        // of this moment. A later SetIdle doesn't wait for that queue but starts its own loop at
        // once.
        _skelAni->SetAnimation(aniName, false);
        _skelAni->AddAnimation(idleName, true);
    }
    void PlayIdleAction() { PlayAni(idleName, false); }
    void PlayShortHappyAction() { PlayAni(GallimimusConst::GAME1_OTTU_ANI_NAME_HAPPY_SHORT, true); }
    void PlaySadAction() { PlayAni(GallimimusConst::GAME1_OTTU_ANI_NAME_SAD_SHORT, true); }
    void PlayHappyAction() { PlayAni(GallimimusConst::GAME1_OTTU_ANI_NAME_HAPPY, false); }
    void SetVictory() { SetIdle(GallimimusConst::GAME1_OTTU_ANI_NAME_VICTORY); }
    void UnSetVictory() { SetIdle(GallimimusConst::GAME1_OTTU_ANI_NAME_IDLE); }
    // Freezes the pose through the time scale; no method here raises it again.
    void StopAni() { _skelAni->timeScale = 0; }

private:
    void Start() override { PlayIdleAction(); }
    void SetIdle(std::string name) {
        idleName = std::move(name);
        PlayIdleAction();
    }

    std::string idleName = "1";

    COMPONENT(GallimimusGame1_ottu, _skelAni)
};

}  // namespace Tovan::Dino::Gallimimus
