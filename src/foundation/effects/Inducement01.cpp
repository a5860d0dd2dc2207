/*
 * Fades a picture in while it bobs and, with `_autoDeactive`, alternates it with hidden spells.
 * `Blink` takes turns between `HideImage` and `ShowImage`, and `SwitchOff` is the common end that
 * kills both tweens.
 */
#include "foundation/effects/Inducement01.h"

#include "engine/core/Log.h"
#include "engine/tween/Animate.h"

namespace Tovan {

namespace {

constexpr float FADE_SECONDS = 1;

}  // namespace

void Inducement01::Activate() {
    // In a hidden spell the bob is killed, and only the routine tells that the marker is still
    // active.
    if (moveSeq || autoDeactiveCoroutine) return;
    ShowImage();
    if (_autoDeactive) autoDeactiveCoroutine = StartRoutine(Blink());
}

void Inducement01::Deactivate() {
    // Stopped first, since a running `Blink` would show the picture again.
    autoDeactiveCoroutine.Stop();
    SwitchOff();
}

void Inducement01::CheckDistance() const {
    const Vec2 half = _renderer->sprite->Size() / 2.f;
    // From y 100, with a distance of 20 and a picture 60 high, this gives 100 - (20 + 30) = 50.
    const Vec2 middle = object->LocalPosition() - Vec2(0, _distance + half.y);
    Log::Info("{} dips to y {}, from x {} to {}", object->Name(), middle.y, middle.x - half.x, middle.x + half.x);
}

void Inducement01::ShowImage() {
    SwitchOff();
    _renderer->object->SetActive(true);
    _renderer->object->SetLocalPosition({0, 0});
    _fade = Animate(_renderer).Alpha(1).Over(FADE_SECONDS);
    moveSeq =
        Animate(_renderer).LocalY(-_distance).Over(_frequency, Ease::InSine).Loops(Tween::FOREVER, LoopType::Yoyo);
}

void Inducement01::HideImage() {
    _fade = Animate(_renderer).Alpha(0).Over(FADE_SECONDS).OnComplete(this, &Inducement01::SwitchOff);
}

void Inducement01::SwitchOff() {
    _fade.Kill();
    moveSeq.Kill();
    _renderer->SetAlpha(0);
    _renderer->object->SetActive(false);
}

Routine Inducement01::Blink() {
    while (true) {
        // The fade is part of the wait: 1 + 2 = 3 seconds by default.
        co_await Seconds(FADE_SECONDS + _activeTime);
        HideImage();
        co_await Seconds(FADE_SECONDS + _deactiveTime);
        ShowImage();
    }
}

}  // namespace Tovan
