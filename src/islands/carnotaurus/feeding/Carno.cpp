/*
 * Answers a food with an eating animation, the companion's matching state and a result that the
 * game turns into gauge and count. Eat branches on the kind of food, and bad food goes on to
 * EatBadFood for a sound and face of its own. The eating faces run through PlayEatAni, which falls
 * back to idle.
 */
#include "islands/carnotaurus/feeding/Carno.h"

#include "engine/core/Log.h"
#include "foundation/core/Extensions.h"
#include "islands/carnotaurus/Const.h"
#include "islands/carnotaurus/feeding/Food.h"
#include "islands/carnotaurus/feeding/Tubalo.h"

namespace Tovan::Dino::Carnotaurus::Game1 {

ECranoGame1_eatResult Carno::Eat(Ref<Food> food) {
    switch (food->curItemState) {
        case ECranoGame1_itemState::GOOD:
            PlayEatAni(Const::GAME1_CARNO_ANI_NAME_EAT_GOOD);
            food->DestroyItemObj();
            tubalo->SetState(ECranoGame1_tubaloState::GOOD);
            return ECranoGame1_eatResult::GOOD;
        case ECranoGame1_itemState::SOSO:
            // Vegetables are the one kind not destroyed here, because the game puts them back on
            // their plate afterwards.
            PlayEatAni(Const::GAME1_CARNO_ANI_NAME_EAT_SOSO);
            tubalo->SetState(ECranoGame1_tubaloState::SOSO);
            return ECranoGame1_eatResult::SOSO;
        case ECranoGame1_itemState::BAD:
            EatBadFood(food);
            food->DestroyItemObj();
            tubalo->SetState(ECranoGame1_tubaloState::BAD);
            return ECranoGame1_eatResult::BAD;
        case ECranoGame1_itemState::BOMB:
            PlayEatAni(Const::GAME1_CARNO_ANI_NAME_EAT_BOMB);
            food->DestroyItemObj();
            tubalo->SetState(ECranoGame1_tubaloState::BOMB);
            return ECranoGame1_eatResult::BOMB;
        default:
            Log::Error("invalid enum value(ECranoGame1_itemState)");
            return ECranoGame1_eatResult::NONE;
    }
}

void Carno::EatBadFood(Ref<Food> food) {
    struct Answer {
        std::string_view sound;
        std::string_view animation;
    };
    // Rows follow the order of ECranoGame1_baditemState, so a new bad food needs its row at the
    // same index. CRAB is 2 and picks "food_crab" with animation "7".
    static constexpr Answer ANSWERS[] = {
        {"food_mushroom", Const::GAME1_CARNO_ANI_NAME_EAT_POISON},
        {"food_octo", Const::GAME1_CARNO_ANI_NAME_EAT_OCTOPUS},
        {"food_crab", Const::GAME1_CARNO_ANI_NAME_EAT_CRAB},
        {"food_bee", Const::GAME1_CARNO_ANI_NAME_EAT_BEE},
    };
    const int which = static_cast<int>(food->curBadItemState);
    // NONE is -1 and stops here, with neither sound nor face, instead of reading outside the
    // table.
    if (which < 0 || which >= std::ssize(ANSWERS)) return;
    Extensions::PlaySoundEffect(soundScData, ANSWERS[which].sound);
    PlayEatAni(ANSWERS[which].animation);
}

void Carno::PlayIdle() {
    PlayAni(Const::GAME1_CARNO_ANI_NAME_IDLE, false);
}

void Carno::PlayDelay() {
    PlayAni(Const::GAME1_CARNO_ANI_NAME_DELAY, false);
}

void Carno::PlayEnding() {
    PlayAni(Const::GAME1_CARNO_ANI_NAME_HAPPY, false);
}

void Carno::PlayEatAni(std::string_view aniName) {
    bEatting = true;
    // The callback clears bEatting, which stays true until PlayAni calls it.
    PlayAni(aniName, true, Const::GAME1_CARNO_ANI_NAME_IDLE, {this, [this] { bEatting = false; }});
}

}  // namespace Tovan::Dino::Carnotaurus::Game1
