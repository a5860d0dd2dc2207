#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Tovan::Dino::Carnotaurus {

/// The animation names and fixed numbers of the island's two games. Times are seconds.
class Const : public Component {
public:
    // The feeding game's carnotaur

    static constexpr std::string_view GAME1_CARNO_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME1_CARNO_ANI_NAME_DELAY = "2";
    static constexpr std::string_view GAME1_CARNO_ANI_NAME_EAT_GOOD = "3";
    static constexpr std::string_view GAME1_CARNO_ANI_NAME_EAT_SOSO = "4";
    static constexpr std::string_view GAME1_CARNO_ANI_NAME_EAT_POISON = "5";
    static constexpr std::string_view GAME1_CARNO_ANI_NAME_EAT_OCTOPUS = "6";
    static constexpr std::string_view GAME1_CARNO_ANI_NAME_EAT_CRAB = "7";
    static constexpr std::string_view GAME1_CARNO_ANI_NAME_EAT_BEE = "8";
    static constexpr std::string_view GAME1_CARNO_ANI_NAME_EAT_BOMB = "9";
    static constexpr std::string_view GAME1_CARNO_ANI_NAME_HAPPY = "10";

    static constexpr float FGAME_DELAY_TIME_BEFORE_GAMESTART = 3.0f;
    static constexpr float FITEM_GEN_INTERVAL = 4.0f;
    static constexpr float FITEM_GEN_DEVIATION = 1.0f;
    static constexpr float FITEM_MOVE_DURATION = 10.0f;

    // The runner's carnotaur

    static constexpr std::string_view SCRANO_ANI_RUN_NAME = "1";
    static constexpr std::string_view SCRANO_ANI_FEVER_NAME = "2";
    static constexpr std::string_view SCRANO_ANI_DEFEAT_NAME = "3";
    /// Of running, before the goal comes.
    static constexpr float FGAME_TIME_SECOND = 90.0f;

    /// The roadside friends' timer.
    static constexpr float FFRIEND_GEN_INTERVAL = 4;
    static constexpr float FFRIEND_GEN_DEVIATION = 1;
    static constexpr int BEEF_SOUND_PLAY_CRITERIA = 1;
    /// The runner's item timer ticks after the second and before the fourth bring nothing.
    static constexpr int IGAME_EMPTY_ITEM_END = 4;
    static constexpr int IGAME_EMPTY_ITEM_START = 2;

    COMPONENT(Const)
};

}  // namespace Tovan::Dino::Carnotaurus
