/*
 * Draws a random picture, size and pace as each cloud starts, so that the clouds do not swell in
 * step.
 */
#include "shell/main/Cloud.h"

#include "engine/core/Random.h"
#include "engine/graphics/SpriteView.h"
#include "engine/tween/Animate.h"

namespace {

constexpr int PICTURE_CHOICES = 2;
constexpr float SMALLEST = 0.9f;
constexpr float LARGEST = 1.05f;
// Seconds one way; with the yoyo, out and back takes 2.5 to 3.
constexpr float SHORTEST_SWELL = 1.25f;
constexpr float LONGEST_SWELL = 1.5f;

}  // namespace

void Cloud::Start() {
    GetComponent<SpriteView>()->sprite = cloudList.at(Random::Range(0, PICTURE_CHOICES));
    Animate(object)
        .Scale(Random::Range(SMALLEST, LARGEST))
        .Over(Random::Range(SHORTEST_SWELL, LONGEST_SWELL), Ease::InBounce)
        .Loops(Tween::FOREVER, LoopType::Yoyo);
}
