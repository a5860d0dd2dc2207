/*
 * Gathers the string keys that select a skeleton animation, such as those the duel's PlayAni
 * methods hand to the skeleton view. The numbers carry no meaning across characters or games, so a
 * key has to be taken from the group of the character it is played on.
 */
#pragma once

#include <string_view>

namespace Tovan::Dino::Stegoceras {

/// The animation names of the island's two games.
struct StegocerasConst {
    // The brick wall

    static constexpr std::string_view GAME1_STEGO_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME1_STEGO_ANI_NAME_HEADBUTT1 = "2";
    static constexpr std::string_view GAME1_STEGO_ANI_NAME_HEADBUTT2 = "3";
    static constexpr std::string_view GAME1_STEGO_ANI_NAME_HEADBUTT3 = "4";
    // Out of sequence with the three headbutts, because "5" belongs to the rotation listed at the
    // end.
    static constexpr std::string_view GAME1_STEGO_ANI_NAME_HAPPY = "6";
    static constexpr std::string_view GAME1_BOMB_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME1_BOMB_ANI_NAME_EXPLO = "2";
    static constexpr std::string_view GAME1_PRISONER_ANI_NAME_AFRAID = "1";
    static constexpr std::string_view GAME1_PRISONER_ANI_NAME_RUN = "2";
    static constexpr std::string_view GAME1_PRISONER_ANI_NAME_WAIT = "3";
    static constexpr std::string_view GAME1_PRISONER_ANI_NAME_HAPPY = "4";

    // The duel

    static constexpr std::string_view GAME2_STEGO_ANI_NAME_IDLE = "2";
    // Walk and idle are "1" and "2" here, while "1" is idle at the wall; a key borrowed from the
    // other game would play the wrong movement.
    static constexpr std::string_view GAME2_STEGO_ANI_NAME_WALK = "1";
    static constexpr std::string_view GAME2_STEGO_ANI_NAME_HEADBUTT = "3";
    static constexpr std::string_view GAME2_STEGO_ANI_NAME_DEFEAT = "4";
    static constexpr std::string_view GAME2_STEGO_ANI_NAME_HAPPY = "5";
    static constexpr std::string_view GAME2_ENEMY_ANI_NAME_IDLE = "2";
    static constexpr std::string_view GAME2_ENEMY_ANI_NAME_WALK = "1";
    static constexpr std::string_view GAME2_ENEMY_ANI_NAME_HEADBUTT = "3";
    static constexpr std::string_view GAME2_ENEMY_ANI_NAME_DEFEAT = "4";
    // The Stegoceras uses the same "5" for its cheer, whereas a rival loops this one as it flies
    // off.
    static constexpr std::string_view GAME2_ENEMY_ANI_NAME_DIE = "5";

    // Nothing reads these.
    static constexpr std::string_view GAME1_STEGO_ANI_NAME_ROTATION = "5";
    static constexpr float GAME2_ENEMY_AVOID_RATIO = 0.4f;
};

}  // namespace Tovan::Dino::Stegoceras
