#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/RunState.h"

namespace Tovan {

/// Each name is also the packaged path of its clip.
enum class CommonSound { eff_btn, eff_click, eff_fail, eff_stickerbar, eff_stickertouch, eff_success, eff_twinkle };

/// The feedback sounds that shared widgets play without a table.
class SoundController {
public:
    static Asset<AudioClip> GetCommonSound(CommonSound type);
    /// Plays it as a button sound, which a pause leaves alone and `StopEffect` does not find. Gives its id, or -1.
    static int PlayCommonSound(CommonSound type, float delay = 0, bool isLoop = false);

private:
    struct CommonSoundInfo {
        CommonSound type;
        Asset<AudioClip> clip;
    };

    static std::vector<CommonSoundInfo> list;
    /// The clips have yet to be loaded.
    static bool isDirty;
    static const RunState STATE;
};

}  // namespace Tovan
