/*
 * Holds the pictures and templates of the effects, and shows twinkle fields, click marks, gauge
 * pops and the drag trail. `Prepare` can load the looks ahead on another thread; `Awake` takes
 * that result or loads them itself. Twinkles are launched through a `Burst` under this object,
 * which clears itself away, while click marks are instances of a template that play once and
 * destroy themselves.
 */
#include "foundation/effects/TovanEffect.h"

#include <future>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RunState.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Image.h"
#include "foundation/effects/Burst.h"
#include "foundation/effects/ClickEffect.h"
#include "foundation/util/Util.h"

namespace Tovan {

namespace {

/// A twinkle field has one sprite for each square of this side.
constexpr float TWINKLE_SPACING = 65;
constexpr float SMALL_FIELD_WIDTH = 300;

/// The pictures and templates that the effects are made of.
struct Looks {
    Asset<Sprite> bling, twinkle, sharpBling, sharpTwinkle, fail;
    Template<> click, drag, clickNoStar, clickFail;
};

// Gives the whole set by value and touches no member, as it runs either on the thread of `Prepare`
// or inside `Awake`.
Looks LoadLooks() {
    return {.bling = Resources::Load<Sprite>("Images/blingbling"),
            .twinkle = Resources::Load<Sprite>("Images/twinkle"),
            .sharpBling = Resources::Load<Sprite>("Images/sharpBling"),
            .sharpTwinkle = Resources::Load<Sprite>("Images/sharpTwinkle"),
            .fail = Resources::Load<Sprite>("Images/x_1"),
            .click = Resources::Load<ObjectTemplate>("Prefabs/ClickEffect"),
            .drag = Resources::Load<ObjectTemplate>("Prefabs/DragEffect"),
            .clickNoStar = Resources::Load<ObjectTemplate>("Prefabs/ClickNoStarEffect"),
            .clickFail = Resources::Load<ObjectTemplate>("Prefabs/ClickFailEffect")};
}

/// Loaded by `Prepare` on a thread of its own, and held for the rest of the run, as the effects are.
std::shared_future<Looks> preparedLooks;
const RunState preparedState(preparedLooks);

// The object made from `prefab` must carry a `ClickEffect`, which takes over from here.
void ShowClick(const Template<>& prefab, Vec2 position, float scale) {
    Instantiate(prefab)->GetComponent<ClickEffect>()->ShowEffect(position, scale);
}

}  // namespace

void TovanEffect::Prepare() {
    // A valid future means that a load has begun. It is shared because `get` on a plain future
    // would give the result only once.
    if (!preparedLooks.valid()) preparedLooks = std::async(std::launch::async, LoadLooks).share();
}

void TovanEffect::Awake() {
    // `get` waits here if the load is still running.
    const Looks looks = preparedLooks.valid() ? preparedLooks.get() : LoadLooks();
    blingSprite = looks.bling;
    twinkleSprite = looks.twinkle;
    sharpBlingSprite = looks.sharpBling;
    sharpTwinkleSprite = looks.sharpTwinkle;
    FailSprite = looks.fail;
    clickEffectPrefab = looks.click;
    dragEffectPrefab = looks.drag;
    clickNoStarEffectPrefab = looks.clickNoStar;
    clickFailEffectPrefab = looks.clickFail;
    object->SetLocalScale(1);
}

float TovanEffect::ScreenFactor() {
    return Util::GetScreenScale().x;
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
        // `None` would end up here as black, but the callers make no edge for it.
        default:
            return Color::BLACK;
    }
}

void TovanEffect::ShowTwinkle(bool withPlaySound) {
    const Vec2 size = Util::GetDesignSize() * ScreenFactor() * 0.9f;
    // The first `size` only fills the place of the center, which the other overload ignores.
    ShowTwinkle(size, size, withPlaySound);
}

void TovanEffect::ShowTwinkle(Vec2 /*centerPosition*/, Vec2 activeSize, bool withPlaySound, float twincleScale,
                              float delay, float cntVal, EffectColorType edgeColor) {
    const Ref<Burst> field = Burst::Create("Twinkle", Util::GetDesignSize() / 2.f, object);
    twinkleParent = field->object;
    if (withPlaySound) SoundController::PlayCommonSound(twinkleSnd);

    // Whole squares plus one each way: 600 by 300 gives 10 by 5, so 50 sprites. A `cntVal` of 0.25
    // makes that 12.5, which is rounded up to 13.
    const Vec2 squares = glm::trunc(activeSize / TWINKLE_SPACING) + 1.f;
    const int count = static_cast<int>(std::ceil(squares.x * squares.y * cntVal));
    const bool isSmall = activeSize.x < SMALL_FIELD_WIDTH;
    const float step = isSmall ? 0.03f : 0.01f;
    const float endAlpha = isSmall ? 0.3f : 0.2f;
    const float screenFactor = ScreenFactor();

    for (int k = 0; k < count; ++k) {
        // Each place is random, so the squares set the number of sprites and not where they stand.
        const Vec2 place{Random::Range(0.f, activeSize.x), Random::Range(0.f, activeSize.y)};
        const float scale = Random::Range(0.3f, 0.8f) * twincleScale;
        std::optional<Burst::Edge> edge;
        if (edgeColor != EffectColorType::None) edge = {sharpTwinkleSprite, GetEdgeColor(edgeColor), scale};

        // Each sprite brightens more slowly than the one before, so they go out one after another:
        // at a step of 0.01 the first takes no time and the hundredth 0.99 seconds. The inner call
        // runs after this function has returned, so it holds copies.
        const auto brighten = [seconds = k * step, endAlpha](const Sequence& sequence, Ref<SpriteView> twinkle) {
            sequence.Append(Animate(twinkle).Alpha(1).Over(seconds)).Call([=] { twinkle->SetAlpha(endAlpha); });
        };
        // Places run from 0 to `activeSize`; taking off half of it centers the field on its
        // parent.
        field->Launch({twinkleSprite, place - activeSize / 2.f, scale * screenFactor}, delay, brighten, edge);
    }
}

void TovanEffect::KillAllEffect() {
    // A field is destroyed at the end of its particles' sequences. Once those are killed that end
    // never comes, so the fields have to be destroyed here.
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
    // Zero counts as inside, the full width or height as outside.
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

// Serves both kinds of gauge item. The scale and alpha tweens run side by side and end at 1
// whatever the item had before. The stars bring their sound, which `ShowBling` plays by default.
void TovanEffect::PopIn(Ref<Drawable> item) {
    constexpr float SECONDS = 0.7f;
    item->object->SetActive(true);
    Animate(item).Scale(1).From(0.4f).Over(SECONDS, Ease::OutBounce);
    Animate(item).Alpha(1).From(0).Over(SECONDS);
    ShowBling(item->object->Position());
}

void TovanEffect::ActiveDragEffect() {
    // The instance is not kept, so a call during a trail adds a second one.
    Instantiate(dragEffectPrefab);
}

}  // namespace Tovan
