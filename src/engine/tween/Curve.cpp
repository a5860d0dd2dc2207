#include "engine/tween/Curve.h"

#include <algorithm>

namespace {

/// The slope at key `i` that keeps the curve within its neighbours: zero at a peak or a dip, and at the ends.
float SlopeAt(const std::vector<Vec2>& keys, size_t i) {
    if (i == 0 || i + 1 == keys.size()) return 0;
    const float before = (keys[i].y - keys[i - 1].y) / (keys[i].x - keys[i - 1].x);
    const float after = (keys[i + 1].y - keys[i].y) / (keys[i + 1].x - keys[i].x);
    if (before * after <= 0) return 0;
    return 2 / (1 / before + 1 / after);  // the harmonic mean never overshoots
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Vec2::x) - keys.begin();
    const Vec2 a = keys[next - 1];
    const Vec2 b = keys[next];
    const float width = b.x - a.x;
    if (width <= 0) return b.y;
    const float s = (time - a.x) / width;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.y + (s3 - 2 * s2 + s) * width * SlopeAt(keys, next - 1) +
           (-2 * s3 + 3 * s2) * b.y + (s3 - s2) * width * SlopeAt(keys, next);
}

void Authored<Curve>::Load(Curve& curve, const ContentNode& node, const SceneObject* holder) {
    Authored<std::vector<Vec2>>::Load(curve.keys, node, holder);
    std::ranges::stable_sort(curve.keys, {}, &Vec2::x);
}
