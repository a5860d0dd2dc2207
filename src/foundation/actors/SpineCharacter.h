#pragma once

#include "engine/skeleton/SkeletonView.h"

namespace Tovan::Game {

/// The base of actors that a skeleton draws. All its operations act on track 0.
class SpineCharacter : public Component {
protected:
    Ref<SkeletonView> SkelAni() const { return _skelAni; }
    void SetSkelAni(Ref<SkeletonView> skelAni) { _skelAni = skelAni; }

    /// Without `addIdle`, loops `aniName` and ignores the rest. With it, plays `aniName` once, calls back at its
    /// end unless it was replaced before, and then loops `idleAniName`.
    void PlayAni(std::string_view aniName, bool addIdle, std::string_view idleAniName = "", Action endCallback = {});
    /// Plays `aniName` once from `progress` of its length on, 0 to 1.
    void SetFrame(std::string_view aniName, float progress);

    /// 1 is normal, and 0 holds the pose.
    float AnimationSpeed() const { return _skelAni->timeScale; }
    void SetAniSpeed(float speed) { _skelAni->timeScale = speed; }

    Ref<SkeletonView> _skelAni;

    COMPONENT(SpineCharacter, _skelAni)
};

}  // namespace Tovan::Game
