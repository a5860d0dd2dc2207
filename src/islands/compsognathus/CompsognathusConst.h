#pragma once

#include <string_view>

/// The animation names and fixed numbers of the island's three games. Times are seconds, speeds units per second.
struct CompsognathusConst {
    // The slot game: the friend beside the stall

    static constexpr std::string_view SGAME1_DRISK_ANI_IDLE = "1";
    static constexpr std::string_view SGAME1_DRISK_ANI_CHEERING = "2";
    static constexpr std::string_view SGAME1_DRISK_ANI_HAPPY_SHORT = "3";
    static constexpr std::string_view SGAME1_DRISK_ANI_HAPPY_LONG = "4";

    // Nothing reads these.
    static constexpr int IGAME1_TOTAL_ROUND = 2;
    static constexpr float FGAME1_NEW_GAME_DELAY_TIME = 3;
    static constexpr float FSLOT_MACHINE_MATCH_DEVIATION = 232;
    static constexpr float FGAME1_START_DELAY_TIME = 1;
    static constexpr int IGAME2_TOTAL_ROUND = 2;

    static constexpr std::string_view SGAME1_COMPOSG_ANI_HAPPY = "1";
    /// The slot and egg games wait 5 s without a touch before their hint.
    static constexpr float NO_TOUCH_TIME_LIMIT = 5;

    // The egg game

    static constexpr std::string_view SGAME2_COMPSOG_ANI_HIDE = "1";
    static constexpr std::string_view SGAME2_COMPSOG_ANI_HAPPY_SHORT = "2";
    static constexpr std::string_view SGAME2_COMPSOG_ANI_SAD = "3";
    static constexpr std::string_view SGAME2_COMPSOG_ANI_HAPPY_LONG = "4";
    /// Before the same set is played again after a right pick, and after a wrong one.
    static constexpr float RoundInterval = 2;
    static constexpr float RoundFailInterval = 3;
    /// Before the next set of eggs.
    static constexpr float GameInterval = 4;
    /// Between two swaps, in game time.
    static constexpr float SwapDelay = 0.2f;
    /// The tween time scale of the first play, and of every later one.
    static constexpr float Round1SwapSpeed = 1.3f;
    static constexpr float Round2SwapSpeed = 1.5f;
    static constexpr std::string_view TAG_NAME_STONE = "stone";

    // The lizard hunt

    static constexpr float COMPSOG_MOVE_SPEED = 300;
    static constexpr std::string_view GAME3_COMPSOG_ANI_IDLE = "1";
    static constexpr std::string_view GAME3_COMPSOG_ANI_RUN = "2";
    static constexpr std::string_view GAME3_COMPSOG_ANI_ANGRY = "3";
    static constexpr std::string_view GAME3_COMPSOG_ANI_EAT = "4";
    static constexpr std::string_view GAME3_COMPSOG_ANI_DEFEAT = "5";
    static constexpr std::string_view GAME3_COMPSOG_ANI_HAPPY = "6";
    static constexpr std::string_view GAME3_LIZARD_ANI_MOVE = "1";
    static constexpr std::string_view GAME3_LIZARD_ANI_EATEN = "2";
    static constexpr std::string_view GAME3_DRISK_ANI_IDLE = "1";
    static constexpr std::string_view GAME3_DRISK_ANI_VICTORY = "2";
    static constexpr std::string_view GAME3_DRISK_ANI_HAPPY_SHORT = "3";
    static constexpr std::string_view GAME3_DRISK_ANI_SAD_SHORT = "4";
    static constexpr std::string_view GAME3_DRISK_ANI_HAPPY = "5";
    /// The lizards placed at the start, and the most that the meadow holds.
    static constexpr int GAME3_LIZARD_MAX_NUM = 27;

    // Nothing reads these.
    static constexpr float GAME3_LIZARD_MOVE_RANGE = 200;
    static constexpr float GAME3_LIZARD_MOVE_RANGE_DEVIATION = 30;
    static constexpr float GAME3_LIZARD_IDLE_PERIOD = 0.3f;
    static constexpr float GAME3_LIZARD_IDLE_PERIOD_DEVIATION = 0.1f;
    static constexpr float GAME3_LIZARD_MOVE_SPEED = 150;
    static constexpr float GAME3_LIZARD_MOVE_SPEED_DEVIATION = 50;
    static constexpr int GAME3_REQURIED_LIZARD_NUM = 30;
    static constexpr float GAME3_LIZARD_GENERATE_TERM = 3;
    static constexpr float GAME3_LIZARD_GENERATE_TERM_DEVIATION = 1;
};
