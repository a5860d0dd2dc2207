/*
 * Polls the pointer each frame and turns it into strokes on the checker, a looping sound and a
 * hint that comes and goes. `Begin` opens that loop, and `Complete` closes it once the checker's
 * progress is high enough, leaving the rest to the celebration's callback.
 */
#include "shell/kits/PaintGoal.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/core/Extensions.h"
#include "foundation/sound/SoundManager.h"
#include "kits/rubbing/RubCompletion.h"

void PaintGoal::Begin() {
    if (!checker || _isComplete) return;
    if (region) checker->SetDataByTexture(*region, minAlpha);
    _isPlaying = true;
    if (soundScData) Tovan::Extensions::PlaySoundEffect(soundScData, "begin");
    ShowHint(true);
}

void PaintGoal::ShowHint(bool isShown) {
    if (hint) hint->SetActive(isShown);
}

void PaintGoal::Update() {
    if (!_isPlaying) return;
    // A held finger keeps the count at 0, so a long stroke does not bring the hint back.
    _idle = Input::IsPointerHeld() ? 0 : _idle + Time::Delta();
    if (_idle >= hintDelay) ShowHint(true);
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        ShowHint(false);
        StopSound();  // a press whose release was never seen
        if (strokeClip) _soundId = SoundManager::instance()->PlayEffect(strokeClip, 0, true);
        if (followsFinger) checker->ClickDraw(pointer);
    } else if (Input::IsPointerHeld() && followsFinger) {
        checker->Drawing(pointer);
    }
    if (Input::PointerWentUp()) {
        StopSound();
        if (followsFinger) checker->EndDraw();
    }
    if (checker->Progress() >= completeProgress) Complete();
}

void PaintGoal::Complete() {
    // Both flags change before the celebration: `Update` cannot complete a second time while it
    // runs, and `Begin` cannot restart a finished picture.
    _isPlaying = false;
    _isComplete = true;
    // The finger is often still down here, and `Update` will no longer see its release.
    StopSound();
    ShowHint(false);
    CelebrateRubbing(*this, celebrateDelay, true, {this, [this] {
                                                       if (completeClip)
                                                           SoundManager::instance()->PlayEffect(completeClip);
                                                       if (soundScData) {
                                                           Tovan::Extensions::PlaySoundEffect(soundScData, "done");
                                                       }
                                                       onClear();
                                                   }});
}

void PaintGoal::StopSound() {
    // The id is given up as the sound is stopped, so a repeated call does nothing.
    if (_soundId < 0) return;
    SoundManager::instance()->StopEffect(std::exchange(_soundId, -1));
}
