/*
 * Keeps the animation names of the feeding, wave and stomach games as compile-time constants. A
 * name has meaning only together with the actor that plays it, so equal strings in different
 * groups are not interchangeable.
 */
#pragma once

#include <string_view>

/// The animation names of the island's three games.
struct ElasmosaurusConst {
    // The feeding game

    static constexpr std::string_view GAME1_ELASMO_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME1_ELASMO_ANI_NAME_ANGRY = "2";
    static constexpr std::string_view GAME1_ELASMO_ANI_NAME_EAT = "3";
    static constexpr std::string_view GAME1_ELASMO_ANI_NAME_DEFEAT = "4";
    static constexpr std::string_view GAME1_ELASMO_ANI_NAME_HAPPY = "5";
    static constexpr std::string_view GAME1_ITEM_ANI_NAME_IDLE = "1";
    // "2" is the eaten look of an item, but the angry one of the elasmosaurus above.
    static constexpr std::string_view GAME1_ITEM_ANI_NAME_EATTEN = "2";

    // The wave game

    static constexpr std::string_view GAME2_ELASMO_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME2_ELASMO_ANI_NAME_ANGRY = "2";
    static constexpr std::string_view GAME2_ELASMO_ANI_NAME_EAT = "3";
    static constexpr std::string_view GAME2_ELASMO_ANI_NAME_DEFEAT = "4";
    static constexpr std::string_view GAME2_ELASMO_ANI_NAME_HAPPY = "5";
    static constexpr std::string_view GAME2_BOMB_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME2_BOMB_ANI_NAME_EXPO = "2";

    // The stomach game

    static constexpr std::string_view GAME3_BUMO_ANI_NAME_IDLE = "1";
    // Not a whole number like its neighbours, so these names have to stay strings.
    static constexpr std::string_view GAME3_BUMO_ANI_NAME_ROLLING = "2-1";
    static constexpr std::string_view GAME3_BUMO_ANI_NAME_HAPPY = "3";
};
