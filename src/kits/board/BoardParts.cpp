/*
 * Finds, measures, picks and animates the items of a drag board, keeping no state of its own
 * between calls. The lookups give an empty reference for a null object, and sizes and drawing
 * orders fall back from a sprite to a skeleton. The animations run under an id chosen by the
 * caller, which is the handle for ending them: StopPulse has to be given the id that StartPulse
 * got.
 */
#include "kits/board/BoardParts.h"

#include <limits>

#include "engine/graphics/SpriteView.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"

namespace Tovan::BoardParts {

namespace {

constexpr float WAVE_FIRST_WAIT = 3;
constexpr float WAVE_SCALE = 1.2f;
constexpr float WAVE_SECONDS = 0.2f;
constexpr float WAVE_ITEM_WAIT = 0.1f;
constexpr float WAVE_ROUND_WAIT = 2;
constexpr float FLY_BACK_SECONDS = 0.1f;
constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_SECONDS = 0.2f;
constexpr float CROSS_SHOW_SECONDS = 0.5f;
constexpr float CROSS_FADE_SECONDS = 0.5f;

}  // namespace

Ref<SpriteView> ShownSprite(const Ref<SceneObject>& obj) {
    return obj && obj->IsActive() ? obj->GetComponentInChildren<SpriteView>() : Ref<SpriteView>{};
}

Ref<SkeletonView> ShownSkeleton(const Ref<SceneObject>& obj) {
    return obj && obj->IsActive() ? obj->GetComponentInChildren<SkeletonView>() : Ref<SkeletonView>{};
}

Ref<SpriteView> AnySprite(const Ref<SceneObject>& obj) {
    return obj ? obj->GetComponentInChildren<SpriteView>(true) : Ref<SpriteView>{};
}

// A 100 by 50 sprite on an object of scale 0.5 measures 50 by 25. A sprite view with no sprite in
// it falls through to the skeleton, whose size is not multiplied by the scale here.
Vec2 ItemSize(const Ref<SceneObject>& obj) {
    if (const Ref<SpriteView> sprite = ShownSprite(obj); sprite && sprite->sprite) {
        return Extensions::GetSpriteSize(sprite) * obj->LocalScale();
    }
    if (const Ref<SkeletonView> skeleton = ShownSkeleton(obj)) return Extensions::GetSkeletonSize(skeleton);
    return {0, 0};
}

void SetOrder(const Ref<SceneObject>& obj, int order) {
    if (const Ref<SpriteView> sprite = AnySprite(obj)) {
        sprite->order = order;
    } else if (const Ref<SkeletonView> skeleton = obj ? obj->GetComponentInChildren<SkeletonView>(true) : nullptr) {
        Extensions::SetOrderInLayer(skeleton, order);
    }
}

// The comparisons are strict: spans 0 to 10 and 10 to 20 do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Two passes, so a rectangle under the point wins even if another item's position is nearer. When
// none holds it, distances of 60, 40 and 30 with a reach of 50 give index 2.
int Pick(const std::vector<PickCandidate>& candidates, Vec2 at, float reach) {
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (candidates[i].isEnabled && candidates[i].rect.Contains(at)) return static_cast<int>(i);
    }
    int picked = -1;
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const float distance = glm::distance(candidates[i].position, at);
        if (candidates[i].isEnabled && distance < reach && distance < nearest) {
            nearest = distance;
            picked = static_cast<int>(i);
        }
    }
    return picked;
}

// The count and the items are asked for anew at each step, so changes to the board take effect
// during a round. With three enabled items the swells start at 3, 3.1 and 3.2 s; each lasts 0.4 s,
// so neighbours overlap. They share one id, and a single kill ends them all.
Routine Wave(std::function<size_t()> count, std::function<Ref<SceneObject>(size_t)> enabledAt, TweenId id) {
    co_await Seconds(WAVE_FIRST_WAIT);
    while (true) {
        for (size_t i = 0; i < count(); ++i) {
            const Ref<SceneObject> item = enabledAt(i);
            if (!item) continue;
            Sequence(item)
                .Append(Animate(item).Scale(WAVE_SCALE).Over(WAVE_SECONDS))
                .Append(Animate(item).Scale(1).Over(WAVE_SECONDS))
                .Id(id);
            co_await Seconds(WAVE_ITEM_WAIT);
        }
        // Also the only wait in a round without enabled items; without it such a loop would never
        // yield.
        co_await Seconds(WAVE_ROUND_WAIT);
    }
}

void StartPulse(const Ref<SceneObject>& item, TweenId id) {
    Sequence(item)
        .Append(Animate(item).Scale(PULSE_SCALE).Over(PULSE_SECONDS))
        .Append(Animate(item).Scale(1).Over(PULSE_SECONDS))
        .Loops(Tween::FOREVER)
        .Id(std::move(id));
}

void StopPulse(const Ref<SceneObject>& item, const TweenId& id) {
    if (!Tweens::IsPlaying(id)) return;
    Tweens::Kill(id);
    // The kill may leave the item anywhere between 1 and 1.1, hence the reset.
    item->SetLocalScale(1);
}

void FlashCross(const Ref<SpriteView>& sign, TweenId id) {
    // Full alpha first, so a sign caught halfway through an earlier fade starts whole again.
    sign->SetAlpha(1);
    Sequence(sign).Wait(CROSS_SHOW_SECONDS).Append(Animate(sign).Alpha(0).Over(CROSS_FADE_SECONDS)).Id(std::move(id));
}

void FlyBack(Owner owner, const Ref<SceneObject>& item, Vec2 place, float toScale, TweenId id, Action arrived) {
    // Move and scaling run side by side, and the callback follows both.
    Sequence(owner)
        .Append(Animate(item).LocalPosition(place).Over(FLY_BACK_SECONDS))
        .Join(Animate(item).Scale(toScale).Over(FLY_BACK_SECONDS))
        .Call(std::move(arrived))
        .Id(std::move(id));
}

float FlyBackScale(float stickerWidth, float copyWidth) {
    return copyWidth != 0 ? stickerWidth / copyWidth : 0;
}

}  // namespace Tovan::BoardParts
