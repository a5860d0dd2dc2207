#pragma once

#include <string_view>

/// The animation names of the Corythosaurus island's three games, all played on track 0.
struct CorythosaurusConst {
    // The germ cleaning game

    static constexpr std::string_view GAME1_CORYTHO_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME1_CORYTHO_ANI_NAME_SURPRISED = "2";
    static constexpr std::string_view GAME1_CORYTHO_ANI_NAME_HAPPY = "3";
    static constexpr std::string_view GAME1_WENNA_ANI_NAME_BRUSH_IDLE = "1";
    static constexpr std::string_view GAME1_WENNA_ANI_NAME_BRUSH_ACT = "2";
    static constexpr std::string_view GAME1_WENNA_ANI_NAME_BRUSH_HAPPY = "3";
    static constexpr std::string_view GAME1_WENNA_ANI_NAME_TOWEL_IDLE = "4";
    static constexpr std::string_view GAME1_WENNA_ANI_NAME_TOWEL_ACT = "5";
    static constexpr std::string_view GAME1_WENNA_ANI_NAME_TOWEL_HAPPY = "6";
    static constexpr std::string_view GAME1_GERM_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME1_GERM_ANI_NAME_DEFEAT = "2";

    // The cheering and bubble game

    static constexpr std::string_view GAME2_CORYTHO_ANI_NAME_DEPRESSED = "1";
    static constexpr std::string_view GAME2_CORYTHO_ANI_NAME_SAD = "2";
    static constexpr std::string_view GAME2_CORYTHO_ANI_NAME_POWER0 = "3";
    static constexpr std::string_view GAME2_CORYTHO_ANI_NAME_POWER1 = "4";
    static constexpr std::string_view GAME2_CORYTHO_ANI_NAME_DANCE0 = "5";
    static constexpr std::string_view GAME2_CORYTHO_ANI_NAME_DANCE1 = "6";
    static constexpr std::string_view GAME2_CORYTHO_ANI_NAME_DANCE2 = "7";
    static constexpr std::string_view GAME2_CORYTHO_ANI_NAME_HAPPY = "8";
    static constexpr std::string_view GAME2_FRIENDS_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME2_FRIENDS_ANI_NAME_VICTORY = "2";
    static constexpr std::string_view GAME2_FRIENDS_ANI_NAME_HAPPY_SHORT = "3";
    static constexpr std::string_view GAME2_FRIENDS_ANI_NAME_DANCE0 = "4";
    static constexpr std::string_view GAME2_FRIENDS_ANI_NAME_DANCE1 = "5";
    static constexpr std::string_view GAME2_FRIENDS_ANI_NAME_DANCE2 = "6";
    static constexpr std::string_view GAME2_FRIENDS_ANI_NAME_HAPPY = "7";

    // The rhythm game; the two friends share the dinosaur's names.

    static constexpr std::string_view GAME3_CORYTHO_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME3_CORYTHO_ANI_NAME_HAPPY_SHORT = "2";
    static constexpr std::string_view GAME3_CORYTHO_ANI_NAME_SAD_SHORT = "3";
    static constexpr std::string_view GAME3_CORYTHO_ANI_NAME_HAPPY = "4";
    static constexpr std::string_view GAME3_WENNA_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME3_WENNA_ANI_NAME_HAPPY_SHORT = "2";
    static constexpr std::string_view GAME3_WENNA_ANI_NAME_SAD_SHORT = "3";
    static constexpr std::string_view GAME3_WENNA_ANI_NAME_HAPPY = "4";
    static constexpr std::string_view GAME3_TUBALO_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME3_TUBALO_ANI_NAME_HAPPY_SHORT = "2";
    static constexpr std::string_view GAME3_TUBALO_ANI_NAME_SAD_SHORT = "3";
    static constexpr std::string_view GAME3_TUBALO_ANI_NAME_HAPPY = "4";
};
