/*
 * Turns taps into butts for the Stegoceras. OnTouch marks the state as Attack, raises OnAttack for
 * the game to score, then plays the headbutt, whose end returns the state to Wait. The game reads
 * that state when the rival butts, to choose between a knock-back and a graze, and calls the other
 * Play methods itself for walking, reeling and cheering.
 */
#include "islands/stegoceras/duel/StegocerasGame2_stego.h"

#include "engine/graphics/SortingGroup.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Animate.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "islands/stegoceras/StegocerasConst.h"

namespace Tovan::Dino::Stegoceras {

namespace {

/// Its sorting order while it butts, in front of the rival, and otherwise.
constexpr int ORDER_BUTTING = 3;
constexpr int ORDER_AT_REST = 1;
constexpr float HOP_HEIGHT = 50;
constexpr int HOPS = 3;
constexpr float HOPS_SECONDS = 2;

}  // namespace

void StegocerasGame2_stego::Start() {
    _userInput->onPressed.Listen(this, &StegocerasGame2_stego::OnTouch);
    PlayIdleAction();
    _eState = StegocerasGame2_StegoState::Wait;
}

void StegocerasGame2_stego::OnTouch(const UserInputEventData& touch) {
    // Taps during a butt are dropped, so fast tapping scores no more than once per headbutt. A tap
    // while it reels is accepted.
    if (_eState == StegocerasGame2_StegoState::Attack) return;
    TovanEffect::instance()->ShowBling(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition, true, 100, 1,
                                       0, 1);
    // Comes before OnAttack because a rival's answer from inside that call would read this state.
    _eState = StegocerasGame2_StegoState::Attack;
    OnAttack(this);
    PlayStateAction(_eState);
}

void StegocerasGame2_stego::PlayAni(std::string_view aniName, bool addIdle, Action endCallback) {
    if (!addIdle) {
        _skelAni->SetAnimation(aniName, true);
        return;
    }
    const Ref<TrackEntry> entry = _skelAni->PlayOnceThenLoop(aniName, StegocerasConst::GAME2_STEGO_ANI_NAME_IDLE);
    entry->onComplete.Listen(this, [endCallback] { endCallback(); });
}

void StegocerasGame2_stego::PlayRunAction() {
    PlayAni(StegocerasConst::GAME2_STEGO_ANI_NAME_WALK, false);
}

void StegocerasGame2_stego::PlayIdleAction() {
    PlayAni(StegocerasConst::GAME2_STEGO_ANI_NAME_IDLE, false);
}

void StegocerasGame2_stego::PlayStateAction(StegocerasGame2_StegoState state) {
    if (state != StegocerasGame2_StegoState::Attack) return;
    // Raised for the length of the butt alone; the end callback lowers it together with the state.
    GetComponent<SortingGroup>()->order = ORDER_BUTTING;
    PlayAni(StegocerasConst::GAME2_STEGO_ANI_NAME_HEADBUTT, true, {this, [this] {
                                                                       GetComponent<SortingGroup>()->order =
                                                                           ORDER_AT_REST;
                                                                       _eState = StegocerasGame2_StegoState::Wait;
                                                                   }});
}

void StegocerasGame2_stego::PlayDefeatAction() {
    _eState = StegocerasGame2_StegoState::Defeat;
    PlayAni(StegocerasConst::GAME2_STEGO_ANI_NAME_DEFEAT, true,
            {this, [this] { _eState = StegocerasGame2_StegoState::Wait; }});
}

void StegocerasGame2_stego::PlayHappyAction() {
    PlayAni(StegocerasConst::GAME2_STEGO_ANI_NAME_HAPPY, false);
}

void StegocerasGame2_stego::PlayHappyShortAction() {
    PlayHappyAction();
    // It jumps to its own position, so it hops in place: three hops in 2 seconds, inside the
    // game's 3-second cheer.
    Animate(object).Jump(object->Position(), HOP_HEIGHT, HOPS).Over(HOPS_SECONDS);
}

void StegocerasGame2_stego::StopAni() {
    _skelAni->timeScale = 0;
}

}  // namespace Tovan::Dino::Stegoceras
