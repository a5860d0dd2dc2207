#include "foundation/effects/TovanEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Image.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/TovanMath.h"
#include "foundation/effects/Burst.h"
#include "foundation/effects/ClickEffect.h"
#include "foundation/util/Util.h"

/// A burst whose particles fly straight outwards.
struct TovanEffect::Spray {
    Asset<Sprite> sprite;
    /// The middle of the three sizes, before `scale`.
    float size;
    /// Shrinks the particles, and not their edges.
    float shrink = 1;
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
/// A twinkle field has one sprite for each square of this side.
constexpr float TWINKLE_SPACING = 65;
constexpr float SMALL_FIELD_WIDTH = 300;
/// A finger that has moved further than this is dragging, not pressing.
constexpr float PRESS_SLACK = 50;
constexpr int PRESS_STAR_ORDER = 1000;

float ScreenFactor() {
    return Util::GetScreenScale().x;
}

/// -0.1, 0 or 0.1.
float Jitter() {
    return Random::Range(-1, 2) / 10.f;
}

/// 0, 0.1 or 0.2 seconds.
float Stagger() {
    return Random::Range(0, 3) / 10.f;
}

float RandomHalfTurn() {
    return Random::Range(0, 2) == 0 ? -180 : 180;
}

float ParticleScale(float size, float scale) {
    return (size + Jitter()) * ScreenFactor() * scale * BURST_ZOOM;
}

std::vector<Vec2> ShuffledCompass() {
    constexpr float SLANT = 0.707107f;
    std::vector<Vec2> directions{{-1, 0},        {1, 0},          {0, 1},          {0, -1},
                                 {SLANT, SLANT}, {SLANT, -SLANT}, {-SLANT, SLANT}, {-SLANT, -SLANT}};
    Extensions::Shuffle(directions);
    return directions;
}

std::vector<Vec2> ShuffledClockFace() {
    std::vector<Vec2> directions;
    for (int degrees = 0; degrees < 360; degrees += 30) directions.push_back(TovanMath::AngleToVector(degrees));
    Extensions::Shuffle(directions);
    return directions;
}

Sequence Appear(const Sequence& sequence, Ref<SpriteView> particle) {
    return sequence.Call([particle] { particle->SetAlpha(1); });
}

/// A straight, spinning flight from the middle of a burst.
struct Flight {
    Flight(Vec2 direction, float distance) : target((direction + Jitter()) * distance * 0.9f) {}

    float Duration() const { return glm::length(target) / FLIGHT_SPEED; }
    Sequence AppendTo(const Sequence& sequence, Ref<SpriteView> particle) const {
        return sequence.Append(Animate(particle).LocalPosition(target).Over(Duration()))
            .Join(Animate(particle).LocalRotation(spin).Over(Duration()));
    }

    Vec2 target;
    float spin = RandomHalfTurn();
};

void ShowClick(const Template<>& prefab, Vec2 position, float scale) {
    Instantiate(prefab)->GetComponent<ClickEffect>()->ShowEffect(position, scale);
}

}  // namespace

void TovanEffect::Awake() {
    blingSprite = Resources::Load<Sprite>("Images/blingbling");
    twinkleSprite = Resources::Load<Sprite>("Images/twinkle");
    sharpBlingSprite = Resources::Load<Sprite>("Images/sharpBling");
    sharpTwinkleSprite = Resources::Load<Sprite>("Images/sharpTwinkle");
    FailSprite = Resources::Load<Sprite>("Images/x_1");
    clickEffectPrefab = Resources::Load<ObjectTemplate>("Prefabs/ClickEffect");
    dragEffectPrefab = Resources::Load<ObjectTemplate>("Prefabs/DragEffect");
    clickNoStarEffectPrefab = Resources::Load<ObjectTemplate>("Prefabs/ClickNoStarEffect");
    clickFailEffectPrefab = Resources::Load<ObjectTemplate>("Prefabs/ClickFailEffect");
    object->SetLocalScale(1);
}

Color TovanEffect::GetEdgeColor(EffectColorType edgeColor) {
    switch (edgeColor) {
        case EffectColorType::Blue:
            return Color::FromBytes(24, 228, 236);
        case EffectColorType::Green:
            return Color::FromBytes(24, 230, 53);
        case EffectColorType::Yellow:
            return Color::FromBytes(255, 240, 58);
        case EffectColorType::Red:
            return Color::FromBytes(255, 58, 102);
        case EffectColorType::Purple:
            return Color::FromBytes(158, 58, 255);
        case EffectColorType::Gray:
            return Color::FromBytes(160, 160, 160);
        default:
            return Color::BLACK;
    }
}

Ref<Burst> TovanEffect::BeginBurst(std::string name, Vec2 position, bool withSound) const {
    if (withSound) SoundController::PlayCommonSound(blingSnd);
    return Burst::Create(std::move(name), position);
}

Ref<SceneObject> TovanEffect::ShowSpray(Ref<Burst> burst, const Spray& spray) const {
    const std::vector<Vec2> directions = ShuffledCompass();
    for (int k = 0; k < static_cast<int>(spray.count * STARS_PER_BURST); ++k) {
        const float scale = ParticleScale(spray.size, spray.scale);
        const Flight flight(directions[k % directions.size()] * ScreenFactor() * BURST_ZOOM, spray.distance);
        std::optional<Burst::Edge> edge;
        if (spray.edgeColor != EffectColorType::None) edge = {sharpBlingSprite, GetEdgeColor(spray.edgeColor), scale};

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
    for (int k = 0; k < static_cast<int>(count * STARS_PER_BURST); ++k) {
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
    const auto wobble = [](const Sequence& sequence, Ref<SpriteView> cross) {
        Appear(sequence, cross).Append(Animate(cross).ShakeScale(Vec2(0.1f)).Over(0.5f));
    };
    const Ref<Burst> burst = BeginBurst("Fail", position, withSound);
    for (int k = 0; k < static_cast<int>(count * CROSSES_PER_BURST); ++k) {
        const Particle cross{FailSprite, {12.5f * k - 25, Random::Range(-25, 25)}, ParticleScale(STAR_SIZE, scale)};
        burst->Launch(cross, Stagger() + delay, wobble);
    }
}

void TovanEffect::ShowTwinkle(bool withPlaySound) {
    const Vec2 size = Util::GetDesignSize() * ScreenFactor() * 0.9f;
    ShowTwinkle(size, size, withPlaySound);
}

void TovanEffect::ShowTwinkle(Vec2 /*centerPosition*/, Vec2 activeSize, bool withPlaySound, float twincleScale,
                              float delay, float cntVal, EffectColorType edgeColor) {
    const Ref<Burst> field = Burst::Create("Twinkle", Util::GetDesignSize() / 2.f, object);
    twinkleParent = field->object;
    if (withPlaySound) SoundController::PlayCommonSound(twinkleSnd);

    const Vec2 squares = glm::trunc(activeSize / TWINKLE_SPACING) + 1.f;
    const int count = static_cast<int>(std::ceil(squares.x * squares.y * cntVal));
    const bool isSmall = activeSize.x < SMALL_FIELD_WIDTH;
    const float step = isSmall ? 0.03f : 0.01f;
    const float endAlpha = isSmall ? 0.3f : 0.2f;
    const float screenFactor = ScreenFactor();

    for (int k = 0; k < count; ++k) {
        const Vec2 place{Random::Range(0.f, activeSize.x), Random::Range(0.f, activeSize.y)};
        const float scale = Random::Range(0.3f, 0.8f) * twincleScale;
        std::optional<Burst::Edge> edge;
        if (edgeColor != EffectColorType::None) edge = {sharpTwinkleSprite, GetEdgeColor(edgeColor), scale};

        const auto brighten = [seconds = k * step, endAlpha](const Sequence& sequence, Ref<SpriteView> twinkle) {
            sequence.Append(Animate(twinkle).Alpha(1).Over(seconds)).Call([=] { twinkle->SetAlpha(endAlpha); });
        };
        field->Launch({twinkleSprite, place - activeSize / 2.f, scale * screenFactor}, delay, brighten, edge);
    }
}

void TovanEffect::KillAllEffect() {
    Tweens::KillAll();
    // Not only the latest field: an earlier one would stay on screen for the rest of the game.
    for (const Ref<Burst>& field : object->GetComponentsInChildren<Burst>()) field->object->Destroy();
}

void TovanEffect::ShowEffect(Vec2 position) {
    ShowClick(clickEffectPrefab, position, ClickEffect::DEFAULT_SCALE);
}

void TovanEffect::ShowEffectOnMousePos() {
    ShowEffect(Util::instance()->GetTouchPosition());
}

void TovanEffect::ShowEffectNoStar(Vec2 position, float localScale) {
    ShowClick(clickNoStarEffectPrefab, position, localScale);
}

void TovanEffect::ShowEffectNoStarOnMousePos(float localSccale) {
    const Vec2 touch = Util::instance()->GetTouchPosition();
    const Vec2 size = Util::GetDesignSize();
    if (touch.x >= 0 && touch.x < size.x && touch.y >= 0 && touch.y < size.y) ShowEffectNoStar(touch, localSccale);
}

void TovanEffect::ShowFailEffect(Vec2 position, float localScale) {
    ShowClick(clickFailEffectPrefab, position, localScale);
}

void TovanEffect::ShowGageItemEffect(Ref<SpriteView> renderer) {
    PopIn(renderer);
}

void TovanEffect::ShowGageItemEffect(Ref<Image> image) {
    PopIn(image);
}

void TovanEffect::PopIn(Ref<Drawable> item) {
    constexpr float SECONDS = 0.7f;
    item->object->SetActive(true);
    Animate(item).Scale(1).From(0.4f).Over(SECONDS, Ease::OutBounce);
    Animate(item).Alpha(1).From(0).Over(SECONDS);
    ShowBling(item->object->Position());
}

void TovanEffect::ActiveDragEffect() {
    Instantiate(dragEffectPrefab);
}

void TovanEffect::LateUpdate() {
    if (!isPressEffectEnabled || Input::PointerWentUp()) {
        StopPressBling();
    } else if (Input::PointerWentDown()) {
        _pressStartPosition = Util::instance()->GetTouchPosition();
        StartPressBling({});
    } else if (Input::IsPointerHeld() &&
               glm::distance(Util::instance()->GetTouchPosition(), _pressStartPosition) > PRESS_SLACK) {
        StopPressBling();
    }
}

void TovanEffect::StartPressBling(std::vector<Color> colors) {
    if (colors.empty()) colors = {{1, 0, 0}, {1, 0.921569f, 0.0156863f}, {0, 1, 0}, Color::WHITE};
    StartRoutine(PressBling(1, 0.3f, std::move(colors)));
}

Routine TovanEffect::PressBling(float lengthMultiply, float delayMultiply, std::vector<Color> colors) {
    blingParent = SceneObject::Create("Bling");
    blingParent->SetPosition(Util::instance()->GetTouchPosition());
    const std::vector<Vec2> directions = ShuffledClockFace();

    // The parent goes with its scene, while this component stays.
    for (size_t k = 0; blingParent; ++k) {
        const Flight flight(directions[k % directions.size()], 100 * lengthMultiply);
        const Color color = colors[Random::Range(0, static_cast<int>(colors.size()))];
        const auto star =
            Particle{blingSprite, {0, 0}, STAR_SIZE + Jitter(), color, PRESS_STAR_ORDER}.Create(blingParent);
        Animate(star).Alpha(0.3f).Over(flight.Duration());
        flight.AppendTo(Sequence(star), star).Call([star] { star->object->Destroy(); });
        co_await Seconds(delayMultiply * Stagger());
    }
}
