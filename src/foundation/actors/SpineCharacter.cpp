/*
 * Starts animations by name on a skeleton: looping, once before an idle loop, or from a given
 * point.
 */
#include "foundation/actors/SpineCharacter.h"

namespace Tovan::Game {

void SpineCharacter::PlayAni(std::string_view aniName, bool addIdle, std::string_view idleAniName, Action endCallback) {
    if (!addIdle) {
        _skelAni->SetAnimation(aniName, true);
    } else if (const Ref<TrackEntry> entry = _skelAni->PlayOnceThenLoop(aniName, idleAniName)) {
        entry->onComplete.Listen(std::move(endCallback));
    }
}

void SpineCharacter::SetFrame(std::string_view aniName, float progress) {
    _skelAni->ClearTracks();
    if (const Ref<TrackEntry> entry = _skelAni->SetAnimation(aniName, false)) {
        // Turns the fraction into time: 0.25 of a two-second animation starts it at 0.5 seconds.
        entry->SetTrackTime(entry->Duration() * progress);
    }
}

}  // namespace Tovan::Game
