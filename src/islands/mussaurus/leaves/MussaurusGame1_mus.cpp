/*
 * Plays the animal's animations for the current growth stage. Eating, defeat and growth play once
 * and fall back to the idle loop, while the final laugh loops until its time is up and then
 * reports the game clear. Two marks keep a running eating or defeat from being restarted by quick
 * touches.
 */
#include "islands/mussaurus/leaves/MussaurusGame1_mus.h"

#include "foundation/core/Extensions.h"
#include "foundation/util/Util.h"

namespace Tovan::Dino::Mussaurus {

namespace {

/// The English ending line is longer.
constexpr float HAPPY_EXTRA_NOT_KOREAN = 2;

}  // namespace

Ref<TrackEntry> MussaurusGame1_mus::PlayOnce(const std::string& name) {
    const Ref<TrackEntry> entry = _skelAni->SetAnimation(name, false);
    // Queued behind the single play, so the animal does not stop on its last frame.
    _skelAni->AddAnimation(Info().ani_name_idle, true);
    return entry;
}

void MussaurusGame1_mus::EatAction() {
    if (isPlayingEatAni) return;
    isPlayingEatAni = true;
    if (const Ref<TrackEntry> entry = PlayOnce(Info().ani_name_eat)) {
        // Both marks are cleared, because an eating and a defeat can replace each other before the
        // first completes.
        entry->onComplete.Listen(this, [this] { isPlayingEatAni = isPlayingDefeatAni = false; });
    }
}

void MussaurusGame1_mus::DefeatAction() {
    if (isPlayingDefeatAni) return;
    isPlayingDefeatAni = true;
    if (const Ref<TrackEntry> entry = PlayOnce(Info().ani_name_defeat)) {
        entry->onComplete.Listen(this, [this] { isPlayingEatAni = isPlayingDefeatAni = false; });
    }
}

void MussaurusGame1_mus::MakeOver(int stageIdx) {
    // Copied before the stage changes: going from 0 to 1 plays the growth of stage 0, and
    // `PlayOnce` then queues the idle of stage 1.
    const std::string grow = Info().ani_name_makeOver;
    _curStage = stageIdx;
    // The growth replaces an eating or a defeat before it completes, and so must its mark.
    isPlayingEatAni = isPlayingDefeatAni = false;
    Extensions::PlaySoundEffect(soundScData, "magic");
    PlayOnce(grow);
}

Routine MussaurusGame1_mus::HappyAction(int stageIdx, Action clear) {
    _curStage = stageIdx;
    isPlayingEatAni = isPlayingDefeatAni = false;
    Extensions::PlaySoundEffect(soundScData, "laugh");
    _skelAni->SetAnimation(Info().ani_name_happy, true);
    // A duration of 3 waits 3 seconds in Korean and 5 in other languages.
    co_await Seconds(_gameData->happyActionDuration + (Util::instance()->isKorean() ? 0 : HAPPY_EXTRA_NOT_KOREAN));
    lockTouchImage->Unlock();
    clear();
}

void MussaurusGame1_mus::IdleAction() {
    _skelAni->SetAnimation(Info().ani_name_idle, true);
}

}  // namespace Tovan::Dino::Mussaurus
