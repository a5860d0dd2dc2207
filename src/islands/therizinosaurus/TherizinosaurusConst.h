/*
 * Gathers the names by which the three games pick animations and find objects, along with one
 * number that can change while the program runs. The animation names are digits held as text and
 * start again at "1" for each character, so a constant fits only the skeleton it is named after.
 * The launch power is an inline static and not a constant: all code that includes this header
 * shares a single value, and a write stays in force until the next one.
 */
#pragma once

#include <string_view>

/// The animation names of the island's three games, and the juice game's launch power.
struct TherizinosaurusConst {
    // The care game: Tubalo's three moves with each of his three tools, the germs and the dinosaur.

    static constexpr std::string_view GAME1_TUBALO_ANI_NAME_TWEEZERS_IDLE = "1";
    static constexpr std::string_view GAME1_TUBALO_ANI_NAME_TWEEZERS_ACT = "2";
    static constexpr std::string_view GAME1_TUBALO_ANI_NAME_TWEEZERS_HAPPY = "3";
    // Each tool takes three names in a row, in the order idle, act, happy. Counting tools and
    // moves from 0, the name is 3 * tool + move + 1: the happy move of this second tool is 3 * 1 +
    // 2 + 1 = 6.
    static constexpr std::string_view GAME1_TUBALO_ANI_NAME_COTTONSWAB_IDLE = "4";
    static constexpr std::string_view GAME1_TUBALO_ANI_NAME_COTTONSWAB_ACT = "5";
    static constexpr std::string_view GAME1_TUBALO_ANI_NAME_COTTONSWAB_HAPPY = "6";
    static constexpr std::string_view GAME1_TUBALO_ANI_NAME_ONITMENT_IDLE = "7";
    static constexpr std::string_view GAME1_TUBALO_ANI_NAME_ONITMENT_ACT = "8";
    static constexpr std::string_view GAME1_TUBALO_ANI_NAME_ONITMENT_HAPPY = "9";
    // The count starts again here, so "1" is the germ's idle while the same text on Tubalo is his
    // idle with the tweezers.
    static constexpr std::string_view GAME1_MONSTER_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME1_MONSTER_ANI_NAME_DIE = "2";
    static constexpr std::string_view GAME1_THERIZINO_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME1_THERIZINO_ANI_NAME_ACT = "2";

    // The carving game

    static constexpr std::string_view GAME2_LINE_COLLIDER_NAME = "line";
    static constexpr std::string_view GAME2_THERIZINO_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME2_THERIZINO_ANI_NAME_VICTORY = "2";
    static constexpr std::string_view GAME2_THERIZINO_ANI_NAME_CUT = "3";
    // The four materials follow the plain cut "3" without a gap, from "4" for the log to "7" for
    // the ice.
    static constexpr std::string_view GAME2_THERIZINO_ANI_NAME_CUT_LOG = "4";
    static constexpr std::string_view GAME2_THERIZINO_ANI_NAME_CUT_TREE = "5";
    static constexpr std::string_view GAME2_THERIZINO_ANI_NAME_CUT_STONE = "6";
    static constexpr std::string_view GAME2_THERIZINO_ANI_NAME_CUT_ICE = "7";
    static constexpr std::string_view GAME2_THERIZINO_ANI_NAME_HAPPY = "8";
    static constexpr std::string_view GAME2_CUT_EFFECT_ANI_NAME_SAME = "1";
    static constexpr std::string_view GAME2_CUT_EFFECT_ANI_NAME_ALTER = "1";

    // The juice game

    static constexpr std::string_view GAME3_FRUIT_HIERARCHY_NAME = "fruit(Clone)";
    static constexpr std::string_view GAME3_BOMB_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME3_BOMB_ANI_NAME_EXPLO = "2";
    static constexpr std::string_view GAME3_THERIZINO_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME3_THERIZINO_ANI_NAME_VICTORY = "2";
    static constexpr std::string_view GAME3_THERIZINO_ANI_NAME_CUT_LEFT = "3";
    static constexpr std::string_view GAME3_THERIZINO_ANI_NAME_CUT_LEFT_FRUIT = "4";
    static constexpr std::string_view GAME3_THERIZINO_ANI_NAME_CUT_LEFT_BOMB = "5";
    // The right-hand cuts repeat the order of the left-hand ones, plain, fruit, bomb, three
    // numbers higher: the left bomb cut is "5" and the right one "8".
    static constexpr std::string_view GAME3_THERIZINO_ANI_NAME_CUT_RIGHT = "6";
    static constexpr std::string_view GAME3_THERIZINO_ANI_NAME_CUT_RIGHT_FRUIT = "7";
    static constexpr std::string_view GAME3_THERIZINO_ANI_NAME_CUT_RIGHT_BOMB = "8";
    static constexpr std::string_view GAME3_THERIZINO_ANI_NAME_DRINK = "9";
    // The only name here with two digits. As text it sorts before "2", so neither a comparison of
    // names nor a single character can stand in for the number.
    static constexpr std::string_view GAME3_THERIZINO_ANI_NAME_HAPPY = "10";
    static constexpr std::string_view GAME3_CUP_BLING_EFFECT = "1";

    /// The impulse that throws a fruit up. The juice game sets it when it starts and raises it at 45 points.
    static inline float Game3_fruit_add_power = 5000;
};
