/*
 * Names the skeleton clips that the island's code passes to `SetAnimation` and `AddAnimation`.
 * Each actor's clips are counted from "1", so one string means different things on different
 * skeletons: "3" is the angry gallimimus of the first game and the attack of the second game's
 * tyrano. A name is therefore only good for the actor in its prefix.
 */
#pragma once

/// The animation names of the Gallimimus island's actors, shared by its two games.
struct GallimimusConst {
    static constexpr const char* GAME1_GALLIMI_ANI_NAME_IDLE = "1";
    static constexpr const char* GAME1_GALLIMI_ANI_NAME_RUN = "2";
    // Stands in for the idle clip while the idle hint is on.
    static constexpr const char* GAME1_GALLIMI_ANI_NAME_ANGRY = "3";
    // Played once with the idle queued behind it, like the spit and bomb clips below.
    static constexpr const char* GAME1_GALLIMI_ANI_NAME_EAT = "4";
    static constexpr const char* GAME1_GALLIMI_ANI_NAME_SPIT = "5";
    static constexpr const char* GAME1_GALLIMI_ANI_NAME_BOMB = "6";
    static constexpr const char* GAME1_GALLIMI_ANI_NAME_HAPPY = "7";
    static constexpr const char* GAME1_OTTU_ANI_NAME_IDLE = "1";
    static constexpr const char* GAME1_OTTU_ANI_NAME_VICTORY = "2";
    static constexpr const char* GAME1_OTTU_ANI_NAME_HAPPY_SHORT = "3";
    static constexpr const char* GAME1_OTTU_ANI_NAME_SAD_SHORT = "4";
    static constexpr const char* GAME1_OTTU_ANI_NAME_HAPPY = "5";
    static constexpr const char* GAME1_BOMB_ANI_NAME_IDLE = "1";
    // Played once; its completion is what hides a caught bomb.
    static constexpr const char* GAME1_BOMB_ANI_NAME_EXPLO = "2";
    static constexpr const char* GAME2_GALLIMI_ANI_NAME_IDLE = "1";
    static constexpr const char* GAME2_GALLIMI_ANI_NAME_SURPRISED = "2";
    static constexpr const char* GAME2_GALLIMI_ANI_NAME_DEFEAT = "3";
    static constexpr const char* GAME2_GALLIMI_ANI_NAME_HAPPY = "4";
    static constexpr const char* GAME2_TYRANO_ANI_NAME_IDLE = "1";
    static constexpr const char* GAME2_TYRANO_ANI_NAME_RUN = "2";
    static constexpr const char* GAME2_TYRANO_ANI_NAME_ATTACK = "3";
    static constexpr const char* GAME2_TYRANO_ANI_NAME_FASTRUN = "4";
    static constexpr const char* GAME2_CARNO_ANI_NAME_IDLE = "1";
    static constexpr const char* GAME2_CARNO_ANI_NAME_RUN = "2";
    static constexpr const char* GAME2_CARNO_ANI_NAME_ATTACK = "3";
    static constexpr const char* GAME2_CARNO_ANI_NAME_FASTRUN = "4";

    // Nothing reads this.
    static constexpr float GAME1_MOVE_RECOG_POS_X_RANGE = 90.0f;
};
