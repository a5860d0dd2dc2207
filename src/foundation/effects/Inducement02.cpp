/*
 * Starts and kills one endless alpha tween on the picture, which `seq` holds so that a second
 * `Activate` adds no other.
 */
#include "foundation/effects/Inducement02.h"

#include "engine/tween/Animate.h"

namespace Tovan {

void Inducement02::Activate() {
    if (seq) return;
    _renderer->color = Color::WHITE.WithAlpha(0);
    seq = Animate(_renderer).Alpha(1).Over(1).Loops(Tween::FOREVER, LoopType::Yoyo);
}

void Inducement02::Deactivate() {
    _renderer->color = Color::WHITE.WithAlpha(0);
    seq.Kill();
}

}  // namespace Tovan
