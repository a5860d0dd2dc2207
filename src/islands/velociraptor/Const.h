#pragma once

#include <string_view>

namespace Tovan::Dino::Velocirpator {

/// The animation names of the island's two games.
struct Const {
    // The runner's raptor
    static constexpr std::string_view GAME2_RAPTOR_ANI_NAME_RUN = "1";
    static constexpr std::string_view GAME2_RAPTOR_ANI_NAME_HAPPY = "2";
    static constexpr std::string_view GAME2_RAPTOR_ANI_NAME_BURST = "3";
    /// Hit by a stone, or fallen on a banana.
    static constexpr std::string_view GAME2_RAPTOR_ANI_NAME_DEFEAT = "4";
    static constexpr std::string_view GAME2_RAPTOR_ANI_NAME_BOMB = "5";
    static constexpr std::string_view GAME2_RAPTOR_ANI_NAME_ENDING = "6";

    /// The jigsaw's Velociraptor, revealed at the end.
    static constexpr std::string_view GAME1_Velociraptor_ANI_NAME_IDLE = "1";
};

}  // namespace Tovan::Dino::Velocirpator
