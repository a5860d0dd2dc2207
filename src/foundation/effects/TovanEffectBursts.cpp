// The bursts of `TovanEffect`: stars, sprites, crosses, and the stream under a resting finger.

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/TovanMath.h"
#include "foundation/effects/Burst.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/util/Util.h"

namespace Tovan {

/// A burst whose particles fly straight outwards.
struct TovanEffect::Spray {
    Asset<Sprite> sprite;
    /// The middle of the three sizes, before `scale`.
    float size;
    /// Shrinks the particles, and not their edges.
    float shrink = 1;
    // `distance` is the reach before screen factor and zoom, `delay` comes on top of the random
    // stagger, and `count` multiplies `STARS_PER_BURST`.
    float distance, scale, delay, count;
    EffectColorType edgeColor;
};

namespace {

constexpr int STARS_PER_BURST = 9;
constexpr int CROSSES_PER_BURST = 5;
constexpr float STAR_SIZE = 0.7f;
constexpr float BIG_STAR_SIZE = 1.5f;
/// Applies to both the size and the reach of a burst.
constexpr float BURST_ZOOM = 1.2f;
/// Units a second.
constexpr float FLIGHT_SPEED = 200;
/// A finger that has moved further than this is dragging, not pressing.
constexpr float PRESS_SLACK = 50;
constexpr int PRESS_STAR_ORDER = 1000;

/// -0.1, 0 or 0.1.
float Jitter() {
    return Random::Range(-1, 2) / 10.f;
}

/// 0, 0.1 or 0.2 seconds.
float Stagger() {
    return Random::Range(0, 3) / 10.f;
}

float RandomHalfTurn() {
    // The upper end is left out, so this draws 0 or 1: an even chance for either direction of
    // spin.
    return Random::Range(0, 2) == 0 ? -180 : 180;
}

// For `STAR_SIZE` at scale 1 the three results are 0.72, 0.84 and 0.96.
float ParticleScale(float size, float scale) {
    return (size + Jitter()) * scale * BURST_ZOOM;
}

std::vector<Vec2> ShuffledCompass() {
    // Gives the diagonals a length of 1 like the other four, so that no direction reaches further.
    constexpr float SLANT = 0.707107f;
    std::vector<Vec2> directions{{-1, 0},        {1, 0},          {0, 1},          {0, -1},
                                 {SLANT, SLANT}, {SLANT, -SLANT}, {-SLANT, SLANT}, {-SLANT, -SLANT}};
    Extensions::Shuffle(directions);
    return directions;
}

std::vector<Vec2> ShuffledClockFace() {
    std::vector<Vec2> directions;
    // Twelve directions, from 0 to 330 degrees.
    for (int degrees = 0; degrees < 360; degrees += 30) directions.push_back(Math::TovanMath::AngleToVector(degrees));
    Extensions::Shuffle(directions);
    return directions;
}

// `Burst` starts its particles at alpha 0, so each act in this file begins with this. It gives the
// sequence back for chaining.
Sequence Appear(const Sequence& sequence, Ref<SpriteView> particle) {
    return sequence.Call([particle] { particle->SetAlpha(1); });
}

/// A straight, spinning flight from the middle of a burst.
struct Flight {
    // One jitter is added to both axes, so it bends the direction as well as changing its length:
    // (1, 0) at distance 100 gives (90, 0) without jitter and (99, 9) with 0.1.
    Flight(Vec2 direction, float distance) : target((direction + Jitter()) * distance * 0.9f) {}

    // The speed is fixed, so a farther target takes longer: 90 units need 0.45 seconds.
    float Duration() const { return glm::length(target) / FLIGHT_SPEED; }
    Sequence AppendTo(const Sequence& sequence, Ref<SpriteView> particle) const {
        return sequence.Append(Animate(particle).LocalPosition(target).Over(Duration()))
            .Join(Animate(particle).LocalRotation(spin).Over(Duration()));
    }

    Vec2 target;
    float spin = RandomHalfTurn();
};

}  // namespace

Ref<Burst> TovanEffect::BeginBurst(std::string name, Vec2 position, bool withSound) const {
    if (withSound) SoundController::PlayCommonSound(blingSnd);
    // No parent is given, so the local position that `Burst::Create` sets is the world position.
    return Burst::Create(std::move(name), position);
}

// Launches one particle after another from the middle of the burst. With a distance of 100, a
// screen factor of 1 and no jitter, a star flies 100 * 1.2 * 0.9 = 108 units in 0.54 seconds.
Ref<SceneObject> TovanEffect::ShowSpray(Ref<Burst> burst, const Spray& spray) const {
    const std::vector<Vec2> directions = ShuffledCompass();
    // The product is cut to a whole number: a `count` of 0.5 gives four particles.
    for (int k = 0; k < static_cast<int>(spray.count * STARS_PER_BURST); ++k) {
        const float scale = ParticleScale(spray.size, spray.scale * ScreenFactor());
        // There are nine stars to eight directions, so the ninth takes the first direction again,
        // with a jitter of its own.
        const Flight flight(directions[k % directions.size()] * ScreenFactor() * BURST_ZOOM, spray.distance);
        std::optional<Burst::Edge> edge;
        if (spray.edgeColor != EffectColorType::None) edge = {sharpBlingSprite, GetEdgeColor(spray.edgeColor), scale};

        // Capturing by reference works because `Launch` runs the act before it returns, for the
        // edge and for the particle. The sequence itself keeps only copies.
        const auto fly = [&](const Sequence& sequence, Ref<SpriteView> star) {
            flight.AppendTo(Appear(sequence, star), star);
        };
        burst->Launch({.sprite = spray.sprite, .scale = scale * spray.shrink}, Stagger() + spray.delay, fly, edge);
    }
    return burst->object;
}

Ref<SceneObject> TovanEffect::ShowBling(Vec2 position, bool withSound, float distance, float scale, float delay,
                                        float count, EffectColorType edgeColor) {
    return ShowSpray(BeginBurst("Bling", position, withSound),
                     {blingSprite, STAR_SIZE, 1, distance, scale, delay, count, edgeColor});
}

// Differs from `ShowBling` only in the middle size, 1.5 instead of 0.7.
Ref<SceneObject> TovanEffect::ShowBigBling(Vec2 position, bool withSound, float distance, float scale, float delay,
                                           float count, EffectColorType edgeColor) {
    return ShowSpray(BeginBurst("Bling", position, withSound),
                     {blingSprite, BIG_STAR_SIZE, 1, distance, scale, delay, count, edgeColor});
}

void TovanEffect::ShowBlingOnMousePos(bool withSound, float distance, float scale, float delay, float count) {
    ShowBling(Util::instance()->GetTouchPosition(), withSound, distance, scale, delay, count);
}

void TovanEffect::ShowSpriteParticle(Vec2 position, Asset<Sprite> sprite, bool isDownAction, float height,
                                     bool withSound, float distance, float scale, float delay, float count,
                                     EffectColorType edgeColor) {
    const Ref<Burst> burst = BeginBurst("SpriteParticle", position, withSound);
    if (!isDownAction) {
        ShowSpray(burst, {sprite, STAR_SIZE, 0.5f, distance * 0.75f, scale, delay, count, edgeColor});
        return;
    }
    // On this path `distance`, `scale` and `edgeColor` have no effect.
    for (int k = 0; k < static_cast<int>(count * STARS_PER_BURST); ++k) {
        // The fall fans out with k: 100 to the left for the first piece, straight down for k = 5,
        // 60 to the right for k = 8. The time follows from its length, 1 second straight down and
        // about 1.12 for the first, so the shrinking over 0.85 seconds ends before the landing.
        const Vec2 fall(20 * k - 100, -200);
        const float seconds = glm::length(fall) / FLIGHT_SPEED;
        const auto drop = [&](const Sequence& sequence, Ref<SpriteView> piece) {
            Appear(sequence, piece)
                .Append(Animate(piece).Jump(position + fall, Random::Range(height, height + 50)).Over(seconds))
                .Join(Animate(piece).LocalRotation(RandomHalfTurn()).Over(seconds))
                .Join(Animate(piece).Scale(0.35f).Over(0.85f));
        };
        burst->Launch({sprite, {5 * k - 25, 0}, 0.5f}, Stagger() + delay, drop);
    }
}

void TovanEffect::ShowFailParticle(Vec2 position, bool withSound, float /*distance*/, float scale, float delay,
                                   float count, EffectColorType /*edgeColor*/) {
    // Captures nothing, so one act serves all the crosses.
    const auto wobble = [](const Sequence& sequence, Ref<SpriteView> cross) {
        Appear(sequence, cross).Append(Animate(cross).ShakeScale(Vec2(0.1f)).Over(0.5f));
    };
    const Ref<Burst> burst = BeginBurst("Fail", position, withSound);
    for (int k = 0; k < static_cast<int>(count * CROSSES_PER_BURST); ++k) {
        // Five crosses stand 12.5 apart from -25 to 25, centered on the parent. A `count` above 1
        // lengthens the row to the right only.
        const Vec2 place{12.5f * k - 25, Random::Range(-25, 25)};
        const Particle cross{FailSprite, place, ParticleScale(STAR_SIZE, scale * ScreenFactor())};
        burst->Launch(cross, Stagger() + delay, wobble);
    }
}

void TovanEffect::LateUpdate() {
    // Comes first, so that switching the effect off in the middle of a press ends the stream in
    // the same frame.
    if (!isPressEffectEnabled || Input::PointerWentUp()) {
        StopPressBling();
    } else if (Input::PointerWentDown()) {
        _pressStartPosition = Util::instance()->GetTouchPosition();
        StartPressBling({});
    } else if (Input::IsPointerHeld() &&
               glm::distance(Util::instance()->GetTouchPosition(), _pressStartPosition) > PRESS_SLACK) {
        // The stream does not resume when the finger returns to its start; only a new press begins
        // another. Stars already in flight finish, as their sequences are not part of the routine.
        StopPressBling();
    }
}

void TovanEffect::StartPressBling(std::vector<Color> colors) {
    if (colors.empty()) colors = {{1, 0, 0}, {1, 0.921569f, 0.0156863f}, {0, 1, 0}, Color::WHITE};
    StartRoutine(PressBling(1, 0.3f, std::move(colors)));
}

// The routine lives on after the call that starts it, so it takes `colors` by value. The list must
// not be empty, which `StartPressBling` sees to.
Routine TovanEffect::PressBling(float lengthMultiply, float delayMultiply, std::vector<Color> colors) {
    blingParent = SceneObject::Create("Bling");
    // Read once, so the stars keep coming from where the press began.
    blingParent->SetPosition(Util::instance()->GetTouchPosition());
    const std::vector<Vec2> directions = ShuffledClockFace();

    // The parent goes with its scene, while this component stays.
    for (size_t k = 0; blingParent; ++k) {
        const Flight flight(directions[k % directions.size()], 100 * lengthMultiply);
        // The upper end is left out, so the index stays within the list.
        const Color color = colors[Random::Range(0, static_cast<int>(colors.size()))];
        const auto star =
            Particle{blingSprite, {0, 0}, STAR_SIZE + Jitter(), color, PRESS_STAR_ORDER}.Create(blingParent);
        // Lasts as long as the flight, so a star is at its faintest when it is destroyed.
        Animate(star).Alpha(0.3f).Over(flight.Duration());
        // No `Burst` counts these stars, so each one removes itself.
        flight.AppendTo(Sequence(star), star).Call([star] { star->object->Destroy(); });
        // With the 0.3 from `StartPressBling` the pause is 0, 0.03 or 0.06 seconds.
        co_await Seconds(delayMultiply * Stagger());
    }
}

}  // namespace Tovan
