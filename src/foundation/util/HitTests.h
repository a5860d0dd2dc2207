#pragma once

#include <span>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

class RectTransform;

namespace Tovan {

/// `Util`'s point tests. Left and bottom edges are inside, right and top edges outside.
class HitTests {
public:
    static bool IsInside(Vec2 pos, const Rect& rect) { return rect.Contains(pos); }
    /// Against a box of its size around its world position, whatever its scale and pivot.
    static bool IsInside(Vec2 pos, Ref<RectTransform> rect);
    static bool IsInside(Vec2 pos, Vec2 leftTop, Vec2 rightBottom);
    /// By the even-odd rule.
    static bool IsInside(Vec2 pos, std::span<const Vec2> polygon);
};

}  // namespace Tovan
