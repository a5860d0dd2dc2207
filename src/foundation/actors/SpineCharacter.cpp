#include "foundation/actors/SpineCharacter.h"

void SpineCharacter::PlayAni(std::string_view aniName, bool addIdle, std::string_view idleAniName, Action endCallback) {
    const Ref<TrackEntry> entry = _skelAni->SetAnimation(aniName, /*loop=*/!addIdle);
    if (!addIdle || !entry) return;
    if (endCallback) entry->onComplete.Listen(std::move(endCallback));
    _skelAni->AddAnimation(idleAniName, true);
}

void SpineCharacter::SetFrame(std::string_view aniName, float progress) {
    _skelAni->ClearTracks();
    if (const Ref<TrackEntry> entry = _skelAni->SetAnimation(aniName, false)) {
        entry->SetTrackTime(entry->Duration() * progress);
    }
}
