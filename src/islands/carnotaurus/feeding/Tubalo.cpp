/*
 * Plays the companion's animation for the state that the game or the carnotaur gives it. SetState
 * records the state and hands over to one method per state: idle, victory and ending loop, while
 * the answers to food go through PlayOnce.
 */
#include "islands/carnotaurus/feeding/Tubalo.h"

#include "engine/core/Log.h"

namespace Tovan::Dino::Carnotaurus::Game1 {

void Tubalo::SetState(ECranoGame1_tubaloState state) {
    // Stored before the check, so NONE or LENGTH is kept too, though it only logs an error and
    // leaves the animation alone.
    curState = state;
    switch (state) {
        case ECranoGame1_tubaloState::IDLE:
            return Idle();
        case ECranoGame1_tubaloState::VICTORY:
            return Victory();
        case ECranoGame1_tubaloState::GOOD:
            return EatGood();
        case ECranoGame1_tubaloState::SOSO:
            return EatSoSo();
        case ECranoGame1_tubaloState::BAD:
            return EatBad();
        case ECranoGame1_tubaloState::BOMB:
            return EatBomb();
        case ECranoGame1_tubaloState::ENDING:
            return Ending();
        default:
            Log::Error("처리되지 않은 매개값입니다.");
    }
}

void Tubalo::Idle() {
    skelAnim->SetAnimation("1", true);
}

void Tubalo::Victory() {
    skelAnim->SetAnimation("2", true);
}

void Tubalo::EatGood() {
    PlayOnce("3");
}

void Tubalo::EatSoSo() {
    PlayOnce("4");
}

void Tubalo::EatBad() {
    PlayOnce("5");
}

void Tubalo::EatBomb() {
    // A bomb shares animation "5" with bad food.
    PlayOnce("5");
}

void Tubalo::Ending() {
    skelAnim->SetAnimation("6", true);
}

}  // namespace Tovan::Dino::Carnotaurus::Game1
