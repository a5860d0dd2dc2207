#pragma once

#include <functional>

#include "engine/core/Rect.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenId.h"

class SkeletonView;
class SpriteView;

/// What the drag boards share: items that show a sprite or a skeleton, the pick under the finger, the idle wave
/// and the flight back into the bar.
namespace Tovan::BoardParts {

/// The first sprite on or below an active object; empty for a hidden one.
Ref<SpriteView> ShownSprite(const Ref<SceneObject>& obj);
Ref<SkeletonView> ShownSkeleton(const Ref<SceneObject>& obj);
/// The first sprite on or below the object, hidden or not.
Ref<SpriteView> AnySprite(const Ref<SceneObject>& obj);
/// Its first sprite's size in units times the object's own scale, else its skeleton's size; (0, 0) while hidden.
Vec2 ItemSize(const Ref<SceneObject>& obj);
/// The first sprite's drawing order, else the skeleton's.
void SetOrder(const Ref<SceneObject>& obj, int order);
/// Overlap without the touching edges.
bool Overlaps(const Rect& a, const Rect& b);

struct PickCandidate {
    bool isEnabled;
    Rect rect;
    Vec2 position;
};
/// The first enabled candidate whose rectangle holds `at`, else the nearest enabled one nearer than `reach` (the
/// earlier of equals); -1 for none.
int Pick(const std::vector<PickCandidate>& candidates, Vec2 at, float reach);

/// The idle wave: after 3 s each item that `enabledAt` gives swells and settles in turn, 0.1 s apart, then 2 s of
/// rest, endlessly. `enabledAt` gives none for a disabled item, which is skipped without a wait.
Routine Wave(std::function<size_t()> count, std::function<Ref<SceneObject>(size_t)> enabledAt, TweenId id);

/// The hint that a dragged copy is over its goal: it swells to 1.1 and settles, 0.2 s each way, endlessly.
void StartPulse(const Ref<SceneObject>& item, TweenId id);
/// Ends a pulse that runs, at scale 1.
void StopPulse(const Ref<SceneObject>& item, const TweenId& id);
/// Shows the X of a wrong drop for 0.5 s and fades it over 0.5 s.
void FlashCross(const Ref<SpriteView>& sign, TweenId id);

/// Flies `item` to `place` over 0.1 s while it scales to `toScale`; then `arrived` runs.
void FlyBack(Owner owner, const Ref<SceneObject>& item, Vec2 place, float toScale, TweenId id, Action arrived);
/// The scale to which a copy shrinks as it flies back onto its sticker: the ratio of their widths, and 0 for a copy
/// of no width, which would otherwise give 0 / 0.
float FlyBackScale(float stickerWidth, float copyWidth);

}  // namespace Tovan::BoardParts
