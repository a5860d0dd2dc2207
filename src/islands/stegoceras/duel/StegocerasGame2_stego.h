#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"
#include "islands/stegoceras/duel/StegocerasGame2Data.h"

namespace Tovan::Dino::Stegoceras {

/// The Stegoceras in the duel. A tap makes it butt, unless it is butting already.
class StegocerasGame2_stego : public Component {
public:
    Asset<StegocerasGame2Data> _gameData;
    Ref<SkeletonView> _skelAni;
    Ref<UserInput> _userInput;
    /// Raised as it butts.
    Callback<Ref<StegocerasGame2_stego>> OnAttack;

    StegocerasGame2_StegoState State() const { return _eState; }

    void OnTouch(const UserInputEventData& touch);
    /// Loops `aniName`; or plays it once, calls `endCallback` at its end and waits.
    void PlayAni(std::string_view aniName, bool addIdle, Action endCallback = {});
    void PlayRunAction();
    void PlayIdleAction();
    void PlayStateAction(StegocerasGame2_StegoState state);
    /// Knocked back, and waiting again once that has played.
    void PlayDefeatAction();
    void PlayHappyAction();
    /// Laughs and hops on the spot.
    void PlayHappyShortAction();
    void StopAni();

private:
    void Start() override;

    StegocerasGame2_StegoState _eState = StegocerasGame2_StegoState::None;

    COMPONENT(StegocerasGame2_stego, _gameData, _skelAni, _userInput)
};

}  // namespace Tovan::Dino::Stegoceras
