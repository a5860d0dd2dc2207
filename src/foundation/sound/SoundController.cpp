/*
 * Loads the clips of all common sounds on the first request, keeps them in a static list and hands
 * playback to `SoundManager`.
 */
#include "foundation/sound/SoundController.h"

#include "engine/core/Resources.h"
#include "foundation/sound/SoundManager.h"

namespace Tovan {

std::vector<SoundController::CommonSoundInfo> SoundController::list;
bool SoundController::isDirty = true;
const RunState SoundController::STATE(list, isDirty);

Asset<AudioClip> SoundController::GetCommonSound(CommonSound type) {
    // `exchange` clears the flag while reading it, so later requests do not append the same clips
    // again.
    if (std::exchange(isDirty, false)) {
        for (const EnumMember& member : EnumMembers<CommonSound>()) {
            list.push_back({static_cast<CommonSound>(member.value), Resources::Load<AudioClip>(member.name)});
        }
    }
    for (const CommonSoundInfo& info : list) {
        if (info.type == type) return info.clip;
    }
    return {};
}

int SoundController::PlayCommonSound(CommonSound type, float delay, bool isLoop) {
    return SoundManager::instance()->PlayEffect(GetCommonSound(type), delay, isLoop, 1, 0, true, /*isButton=*/true);
}

}  // namespace Tovan
