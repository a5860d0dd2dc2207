/*
 * Reduces a box to its four corners and tests the polygon by counting the edges to the right of
 * the point.
 */
#include "foundation/util/HitTests.h"

#include "engine/ui/RectTransform.h"

namespace Tovan {

bool HitTests::IsInside(Vec2 pos, Ref<RectTransform> rect) {
    const Vec2 center = rect->object->Position();
    const Vec2 toRightBottom = rect->Size() * Vec2(0.5f, -0.5f);
    return IsInside(pos, center - toRightBottom, center + toRightBottom);
}

bool HitTests::IsInside(Vec2 pos, Vec2 leftTop, Vec2 rightBottom) {
    const Vec2 corners[] = {leftTop, {rightBottom.x, leftTop.y}, rightBottom, {leftTop.x, rightBottom.y}};
    return IsInside(pos, corners);
}

bool HitTests::IsInside(Vec2 pos, std::span<const Vec2> polygon) {
    bool isInside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // Skips edges with both ends on the same side of the point's height. That includes
        // horizontal ones, which would divide by 0 below.
        if ((pos.y < to.y) == (pos.y < from.y)) continue;
        // Compares with the edge's x at the point's height.
        if (pos.x < (to.x - from.x) * (pos.y - from.y) / (to.y - from.y) + from.x) isInside = !isInside;
    }
    return isInside;
}

}  // namespace Tovan
