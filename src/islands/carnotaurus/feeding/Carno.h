#pragma once

#include "foundation/actors/SpineCharacter.h"
#include "foundation/sound/SoundScData.h"
#include "islands/carnotaurus/feeding/FeedingKinds.h"

namespace Tovan::Dino::Carnotaurus::Game1 {

class Food;
class Tubalo;

/// The hungry carnotaur of the feeding game. Each food it is given plays a face of its own.
class Carno : public Game::SpineCharacter {
public:
    Asset<SoundScData> soundScData;
    Ref<Tubalo> tubalo;

    /// Takes the food, plays the answer and sets the companion's; gives the kind.
    ECranoGame1_eatResult Eat(Ref<Food> food);
    void PlayIdle();
    /// Begs with its mouth open.
    void PlayDelay();
    void PlayEnding();
    /// Once, then the idle loop.
    void PlayEatAni(std::string_view aniName);
    void EatBadFood(Ref<Food> food);

    // Nothing reads these.
    ECranoGame1_cranoState curState = ECranoGame1_cranoState::NONE;
    bool bEatting = false;

private:
    void Start() override { PlayIdle(); }

    COMPONENT(Carno, soundScData, tubalo)
};

}  // namespace Tovan::Dino::Carnotaurus::Game1
