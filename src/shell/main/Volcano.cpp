/*
 * Starts two endless animations that share no state: a swell of the object itself, and a looping
 * sequence that lifts its second child while fading it in and out.
 */
#include "shell/main/Volcano.h"

#include "engine/graphics/SpriteView.h"
#include "engine/tween/Animate.h"

namespace {

constexpr float SWELL = 1.05f;
constexpr float BEAT_SECONDS = 0.85f;
constexpr float PUFF_RISE = 20;
constexpr float PUFF_ALPHA = 0.6f;
// The fades run end to end, 0.45 s up to `PUFF_ALPHA` and 0.45 s down to 0, so together they
// outlast the 0.85 s rise by 0.05 s.
constexpr float FADE_SECONDS = 0.45f;
constexpr float PUFF_START_SCALE = 0.7f;

}  // namespace

void Volcano::Start() {
    Animate(object).ScaleY(SWELL).Over(BEAT_SECONDS, Ease::OutBack).Loops(Tween::FOREVER, LoopType::Yoyo);

    // Each pass begins where the first one did: at the puff's place, alpha and size as the sequence is built.
    const Ref<SceneObject> smoke = object->Child(1);
    const Ref<SpriteView> puff = smoke->GetComponent<SpriteView>();
    // Captured by value below, since the sequence goes on calling back long after `Start` has
    // returned.
    const Vec2 rest = smoke->LocalPosition();
    const float restAlpha = puff->Alpha();
    const Vec2 restScale = smoke->LocalScale();
    Sequence(this)
        .Call([smoke, puff, rest, restAlpha, restScale] {
            smoke->SetLocalPosition(rest);
            puff->SetAlpha(restAlpha);
            smoke->SetLocalScale(restScale);
        })
        .Append(Animate(smoke).LocalPosition({0, rest.y + PUFF_RISE}).Over(BEAT_SECONDS))
        .Join(Animate(smoke).Scale(1).Over(BEAT_SECONDS))
        .Insert(0, Animate(puff).Alpha(PUFF_ALPHA).Over(FADE_SECONDS))
        .Insert(FADE_SECONDS, Animate(puff).Alpha(0).Over(FADE_SECONDS))
        .Call([smoke] { smoke->SetLocalScale(PUFF_START_SCALE); })
        .Wait(BEAT_SECONDS)
        .Loops(Tween::FOREVER);
}
