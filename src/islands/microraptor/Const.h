#pragma once

#include <string_view>

namespace Tovan::Dino::Microraptor {

/// The animation names and fixed numbers of the island's two games. Times are seconds, speeds units per second.
struct Const {
    // The flapping game

    static constexpr std::string_view SMICRO_ANI_NAME_IDLE = "1";
    static constexpr std::string_view SMICRO_ANI_NAME_SAD = "2";
    static constexpr std::string_view SMICRO_ANI_NAME_HAPPY = "3";
    static constexpr std::string_view SMICRO_ANI_NAME_OTTU_UP = "4";
    static constexpr std::string_view SMICRO_ANI_NAME_OTTU_UP_IDLE = "5";
    static constexpr std::string_view SMICRO_ANI_NAME_FLY = "6";
    static constexpr std::string_view SMICRO_ANI_NAME_HAPPY_SHORT = "7";

    /// Without a tap, before the hint.
    static constexpr float INO_TOUCH_TIME_LIMIT = 2;
    /// Degrees, at a full gauge.
    static constexpr float FMAX_WING_ANGLE_Z = 105;
    /// The taps that raise the wings fully in `UpWings`.
    static constexpr short IMAX_TOUCH_NUMBER = 100;

    // The sky lanes

    static constexpr std::string_view SMICRO_IDLE_ANI_NAME = "1";
    static constexpr std::string_view SMICRO_FEED_ANI_NAME = "2";
    static constexpr std::string_view SMICRO_BOMB_ANI_NAME = "3";
    static constexpr std::string_view SMICRO_FEVER_ANI_NAME = "4";
    static constexpr std::string_view SMICRO_HAPPY_ANI_NAME = "5";
    static constexpr std::string_view SPELKO_HAPPY_ANI_NAME = "2";

    /// The count that ends the game, and what each kind of item adds to it.
    static constexpr int IMAX_ACQUIRED_ITEM_NUMBER = 36;
    static constexpr int IITEM_NORAML_ACQUIRED_SCORE = 1;
    static constexpr int IITEM_BOMB_ACQUIRED_SCORE = -1;
    static constexpr int IITEM_MAGNET_ACQUIRED_SCORE = 3;
    /// The Microraptor smacks its lips at every third insect.
    static constexpr int EAT_SOUND_CRITERIA = 3;

    static constexpr float FITEM_GENERATION_POSTION_OFFSET_X = 1280;
    static constexpr float FITEM_IDLE_ANI_DURATION = 1.2f;
    static constexpr float FITEM_IDLE_ANI_JUMP_POWER = 10;

    /// These four speeds are multiplied by the sky's speed ratio.
    static constexpr float FBACKGROUND_CLOUD1_MOVE_SPEED = 40;
    static constexpr float FBACKGROUND_CLOUD2_MOVE_SPEED = 35;
    static constexpr float FBACKGROUND_CLOUD3_MOVE_SPEED = 25;
    static constexpr float FMAP_SCROLL_SPEED = 100;
    /// Of a change of lane.
    static constexpr float FMOVE_DURATION = 0.25f;

    static constexpr float FFEVER_ITME_MOVE_SPEED = 1000;
    /// In real time.
    static constexpr float FFEVER_TIME_DURATION = 5;
    static constexpr float FFEVER_MICRO_SCALE_UP_RATIO = 1.2f;
    /// The sky's speed ratio in a fever.
    static constexpr float FFEVER_MAP_SCROLL_SPEED_UP = 10;

    /// From the last item to the beginning of the end, and from there to the clear.
    static constexpr float FGMAE_END_DELAY_TIME = 0.5f;
    static constexpr float FGAME_END_AND_NEXT_SCENE_WAIT_TIME = 6;
    static constexpr float FGAME_END_BACKGROUND_MOVE_DURATION = 2;
    static constexpr float FGAME_END_BG_AND_MAP_FADE_DURATION = 1;
    static constexpr float FMICRO_END_MOVE_SPEED = 200;
    /// From touching down to rejoicing.
    static constexpr float FMICRO_END_MOVE_DELAY = 1;

    // Nothing reads these.
    static constexpr float FMAX_WING_ANGLE = 85;
    static constexpr float FMAX_WING_POS_X = 54;
    static constexpr float FMICRO_ENTER_DELAY_TIME = 5;
    static constexpr float FITEM_FEVER_MOVE_SCALE_DOWN_RATIO = 0.6f;
    static constexpr float FITEM_FEVER_MOVE_SCALE_DOWN_Duration = 0.3f;
    static constexpr float FMOVE_SPEED = 500;
};

}  // namespace Tovan::Dino::Microraptor
