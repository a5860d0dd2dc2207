/*
 * Works out which pixels a stroke covers and passes each to a callback, holding no pixels itself.
 * A stroke is cut into points, each neighbouring pair gives a slanted rectangle, and discs round
 * off the two ends. These shapes overlap, so the callback has to bear getting the same pixel more
 * than once.
 */
#include "kits/rubbing/BandBrush.h"

#include <algorithm>
#include <array>

namespace BandBrush {

namespace {

/// The line's height at `x`.
float HeightAt(Vec2 a, Vec2 b, float x) {
    // A vertical line has no single height; its upper end is taken, which also avoids dividing by
    // zero.
    return a.x == b.x ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

}  // namespace

std::vector<Vec2> PathPoints(Vec2 from, Vec2 to, float gap) {
    const Vec2 d = to - from;
    // Rounded down, so the spacing never falls below `gap`: a length of 10 with a gap of 3 gives 3
    // steps, at 0, 3.33 and 6.67, before the end at 10. With no steps, `to` is the only point.
    const int n = gap > 0 ? static_cast<int>(glm::length(d) / gap) : 0;
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i) points.push_back(from + d * static_cast<float>(i) / static_cast<float>(n));
    points.push_back(to);
    return points;
}

void Band(Vec2 s, Vec2 e, int radius, glm::ivec2 coverSize, const Eraser& erase) {
    const Vec2 d = e - s;
    // A piece without length has no direction, and normalising it would divide by zero.
    if (d == Vec2(0)) return;
    const Vec2 across = glm::normalize(Vec2(d.y, -d.x)) * static_cast<float>(radius);
    const std::array<Vec2, 4> corners{s + across, s - across, e + across, e - across};
    // The first corner wins a tie.
    const auto extreme = [&](auto isBetter) {
        Vec2 best = corners[0];
        for (const Vec2 corner : corners) {
            if (isBetter(corner, best)) best = corner;
        }
        return best;
    };
    const Vec2 L = extreme([](Vec2 a, Vec2 b) { return a.x < b.x; });
    const Vec2 R = extreme([](Vec2 a, Vec2 b) { return a.x > b.x; });
    const Vec2 B = extreme([](Vec2 a, Vec2 b) { return a.y < b.y; });
    const Vec2 T = extreme([](Vec2 a, Vec2 b) { return a.y > b.y; });

    const int left = std::max(0, static_cast<int>(L.x)), right = std::min(coverSize.x, static_cast<int>(R.x));
    const int bottom = std::max(0, static_cast<int>(B.y)), top = std::min(coverSize.y, static_cast<int>(T.y));
    // Along an axis the rectangle fills its bounding box, so no edge test is needed; corners also
    // tie there, and the four extremes would not be four different corners.
    const bool isStraight = s.x == e.x || s.y == e.y;
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            const Vec2 p(x, y);
            // Each clause cuts off one corner of the bounding box, beyond one slanted edge. A
            // pixel exactly on an upper edge stays, one exactly on a lower edge goes.
            const bool isOutside = !isStraight && ((p.x < T.x && p.y > L.y && p.y > HeightAt(L, T, p.x)) ||
                                                   (p.x > T.x && p.y > R.y && p.y > HeightAt(T, R, p.x)) ||
                                                   (p.x < B.x && p.y < L.y && p.y <= HeightAt(L, B, p.x)) ||
                                                   (p.x > B.x && p.y < R.y && p.y <= HeightAt(B, R, p.x)));
            if (!isOutside) erase(x, y);
        }
    }
}

// Not clipped, as it knows no cover size: near an edge `erase` also gets negative coordinates.
// With radius 2, the offset (2, 0) is in and (2, 1), at 2.24, is out.
void Disc(Vec2 centre, int radius, const Eraser& erase) {
    const glm::ivec2 c(centre);
    for (int y = c.y - radius; y <= c.y + radius; ++y) {
        for (int x = c.x - radius; x <= c.x + radius; ++x) {
            if (glm::length(Vec2(c.x - x, c.y - y)) <= static_cast<float>(radius)) erase(x, y);
        }
    }
}

void Stroke(Vec2 from, Vec2 to, float gap, int radius, glm::ivec2 coverSize, const Eraser& erase) {
    const std::vector<Vec2> points = PathPoints(from, to, gap);
    // A move shorter than `gap` yields a single point and so no band, just the two discs.
    for (size_t i = 1; i < points.size(); ++i) Band(points[i - 1], points[i], radius, coverSize, erase);
    Disc(from, radius, erase);
    Disc(to, radius, erase);
}

}  // namespace BandBrush
