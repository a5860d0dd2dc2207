#pragma once

#include <string_view>

namespace Tovan::Dino::Mussaurus {

/// The maze's size and the animation names of the maze and the house games.
struct MussaurusConst {
    static constexpr int NUM_OF_MAZE = 5;
    /// Rows from the top, columns from the left.
    static constexpr int MAZE_HEIGHT = 5;
    static constexpr int MAZE_WIDTH = 11;

    static constexpr std::string_view GAME2_MUS_ANI_NAME_IDLE = "1";
    static constexpr std::string_view GAME2_MUS_ANI_NAME_RUN = "2";
    /// The idle prompt.
    static constexpr std::string_view GAME2_MUS_ANI_NAME_VICTORY = "3";
    static constexpr std::string_view GAME2_MUS_ANI_NAME_EAT = "4";
    static constexpr std::string_view GAME2_MUS_ANI_NAME_DEFEAT = "5";
    static constexpr std::string_view GAME2_MUS_ANI_NAME_HAPPY = "6";

    static constexpr std::string_view GAME3_MUS_ANI_NAME_RUN = "1";
    static constexpr std::string_view GAME3_MUS_ANI_NAME_IDLE = "2";
    static constexpr std::string_view GAME3_MUS_ANI_NAME_VICTORY = "3";
    static constexpr std::string_view GAME3_MUS_ANI_NAME_HAPPY = "4";
    static constexpr std::string_view GAME3_MUS_FRIEND_ANI_NAME_RUN = "1";
    static constexpr std::string_view GAME3_MUS_FRIEND_ANI_NAME_HAPPY = "2";
};

}  // namespace Tovan::Dino::Mussaurus
