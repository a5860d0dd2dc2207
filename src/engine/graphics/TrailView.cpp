/*
 * Keeps a queue of the world places an object has passed and joins them into triangles when drawn.
 * LateUpdate drops expired places at the front and adds or renews one at the back. Draw and
 * LocalBounds convert them to local space, so the ribbon stays put while its object moves on.
 */
#include "engine/graphics/TrailView.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/graphics/Batcher.h"

Rect TrailView::LocalBounds() const {
    if (_points.size() < 2) return {};
    const Affine toLocal = object->LocalToWorld().Inverse();
    Rect bounds = Rect::FromCenter(toLocal.Point(_points.front().world), Vec2(0));
    for (const Point& point : _points) bounds = bounds.Including(toLocal.Point(point.world));
    return bounds.Expanded(Vec2(width / 2));
}

void TrailView::Draw(Batcher& batcher) {
    const size_t count = _points.size();
    if (count < 2) return;
    const Affine toLocal = object->LocalToWorld().Inverse();
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    vertices.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 at = toLocal.Point(_points[i].world);
        const Vec2 before = toLocal.Point(_points[i == 0 ? 0 : i - 1].world);
        const Vec2 after = toLocal.Point(_points[i + 1 == count ? i : i + 1].world);
        const Vec2 along = after - before;
        const float length = glm::length(along);
        // Where both neighbours coincide the length is 0, and the fixed direction avoids dividing
        // by it. For along (3, 4), across is (-0.8, 0.6).
        const Vec2 across = length > 0 ? Vec2(-along.y, along.x) / length : Vec2(0, 1);
        const float fresh = Freshness(_points[i]);
        const Color shade = Color::WHITE.WithAlpha(fresh);
        vertices.push_back({at + across * (width / 2 * fresh), {0, 0}, shade});
        vertices.push_back({at - across * (width / 2 * fresh), {0, 1}, shade});
        if (i == 0) continue;
        const auto corner = static_cast<uint16_t>(i * 2);
        // Place 1 has corner 2 and gives 0, 1, 2 and 1, 3, 2: two triangles joining it to the
        // place before.
        for (const int offset : {-2, -1, 0, -1, 1, 0}) indices.push_back(static_cast<uint16_t>(corner + offset));
    }
    batcher.AddTriangles(nullptr, vertices, indices);
}

std::string TrailView::CheckFields() const {
    if (time < 0 || width < 0 || minVertexDistance < 0) return "time, width and minVertexDistance cannot be negative";
    return {};
}

void TrailView::LateUpdate() {
    // Only the last place ever has its birth renewed, so births ascend from the front and expiry
    // can stop at the first place still young enough.
    const double now = Time::Now();
    while (!_points.empty() && now - _points.front().born >= time) _points.pop_front();
    if (!emitting || time <= 0) return;

    const Vec2 here = object->Position();
    // A batch holds at most 65536 corners; a ribbon of a few hundred places is already far longer than a stroke.
    constexpr size_t MOST_POINTS = 512;
    if (_points.size() >= MOST_POINTS) _points.pop_front();
    const bool hasMoved = _points.empty() || glm::distance(_points.back().world, here) >= minVertexDistance;
    if (hasMoved) {
        _points.push_back({here, now});
    } else {
        _points.back().born = now;  // the head stays fresh while the object rests
    }
}

// With a time of 0.2, a place 0.05 old gives 0.75, so a width of 26 narrows to 19.5 there.
float TrailView::Freshness(const Point& point) const {
    if (time <= 0) return 0;
    return std::clamp(1 - static_cast<float>((Time::Now() - point.born) / time), 0.f, 1.f);
}
