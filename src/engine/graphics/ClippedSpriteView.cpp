/*
 * Cuts the sprite's trimmed rectangle to the window and draws what is left as one quad.
 * `LocalBounds` and `Draw` both ask `VisibleArea`, so bounds and picture agree as the window or
 * object moves.
 */
#include "engine/graphics/ClippedSpriteView.h"

#include <algorithm>

#include "engine/graphics/Batcher.h"

Rect ClippedSpriteView::VisibleArea() const {
    if (!sprite) return {};
    const Rect& whole = sprite->TrimmedBounds();
    if (!window) return whole;
    const Vec2 centre = window->Position();
    const Vec2 half = windowSize / 2.f;
    // The window's corners in local space; a mirrored object swaps them, so take the box around them.
    const Vec2 one = object->InverseTransformPoint(centre - half);
    const Vec2 other = object->InverseTransformPoint(centre + half);
    const Rect inside{glm::max(whole.min, glm::min(one, other)), glm::min(whole.max, glm::max(one, other))};
    // A window from 12 to 20 beside a sprite from 0 to 10 gives a minimum of 12 and a maximum of
    // 10, so a plain empty rectangle is returned instead.
    return inside.IsEmpty() ? Rect() : inside;
}

Rect ClippedSpriteView::LocalBounds() const {
    return VisibleArea();
}

void ClippedSpriteView::Draw(Batcher& batcher) {
    const Rect area = VisibleArea();
    if (area.IsEmpty()) return;
    batcher.AddQuad(sprite->GetTexture().get(), area, {sprite->UvAt(area.min), sprite->UvAt(area.max)}, color);
}

std::string ClippedSpriteView::CheckFields() const {
    // `Draw` ignores the mode and both flips.
    if (drawMode != DrawMode::Simple || flipX || flipY) return "a clipped sprite is drawn simple and unflipped";
    if (window && (windowSize.x <= 0 || windowSize.y <= 0)) return "a window needs a size";
    return SpriteView::CheckFields();
}
