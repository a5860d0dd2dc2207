/*
 * Creates an arrow unseen and, after a delay, fades it in and out without end. `_dragSeq` holds
 * only the delay; `StartBlinking` then starts a separate tween on the view, whose steps call
 * `ToggleSound`.
 */
#include "foundation/effects/TouchGuide.h"

#include "engine/tween/Animate.h"
#include "foundation/effects/Particle.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"

using namespace Tovan;

void TouchGuide::DragArrowActive(int sortingOrder, Vec2 position, float rotation, float delayTime) {
    if (_dragArrow) DragArrowDeactive();

    const Particle arrow{dragArrowSprite, position, 1, Color::WHITE.WithAlpha(0), sortingOrder};
    _dragRender = arrow.Create(object, "dragArrow");
    _dragArrow = _dragRender->object;
    _dragArrow->SetRotation(rotation);
    _dragSeq = Sequence(this).Wait(delayTime).Call([this] { StartBlinking(); });
}

void TouchGuide::DragArrowDeactive() {
    // The id is -1 until a sound has been played. Resetting `isfirst` makes the next arrow begin
    // with its sound.
    if (isWithSound && soundID != -1) {
        SoundManager::instance()->StopEffect(soundID);
        isfirst = true;
    }
    // Without this an arrow removed during its delay would still start to blink.
    _dragSeq.Kill();
    if (!_dragArrow) return;
    // The arrow lasts until the end of the frame, and must not sound once more in it.
    Tweens::KillTarget(_dragRender);
    // Empties the reference as well, so that a second call returns above.
    std::exchange(_dragArrow, {})->Destroy();
}

void TouchGuide::StartBlinking() {
    ToggleSound();
    Animate(_dragRender).Alpha(1).Over(1).Loops(Tween::FOREVER, LoopType::Yoyo).OnStep(this, [this] {
        if (!Util::instance()->isEnd) ToggleSound();
    });
}

void TouchGuide::ToggleSound() {
    if (!isWithSound) return;
    // Plays at every other call: at the start of the blinking, then at its second step, its fourth
    // and so on.
    if (isfirst) soundID = SoundManager::instance()->PlayEffect(sound);
    isfirst = !isfirst;
}
