#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "islands/carnotaurus/feeding/FeedingKinds.h"

namespace Tovan::Dino::Carnotaurus::Game1 {

/// The tortoise beside the carnotaur, who answers each meal with a face of its own.
class Tubalo : public Component {
public:
    void SetState(ECranoGame1_tubaloState state);
    void InitTubalo() { SetState(ECranoGame1_tubaloState::IDLE); }
    /// Holds the pose.
    void StopAni() { skelAnim->timeScale = 0; }

    void Idle();
    void Victory();
    void EatGood();
    void EatSoSo();
    void EatBad();
    void EatBomb();
    void Ending();

    ECranoGame1_tubaloState curState = ECranoGame1_tubaloState::NONE;

private:
    void Awake() override { skelAnim = GetComponent<SkeletonView>(); }
    void Start() override { SetState(ECranoGame1_tubaloState::IDLE); }
    void PlayOnce(std::string_view name) { skelAnim->PlayOnceThenLoop(name, "1"); }

    Ref<SkeletonView> skelAnim;

    COMPONENT(Tubalo, SetState, InitTubalo, StopAni)
};

}  // namespace Tovan::Dino::Carnotaurus::Game1
