#pragma once

#include <deque>

#include "engine/graphics/Drawable.h"

/// A ribbon that follows its object, as a finger's stroke does: each place that the object passes stays for `time`
/// seconds of game time, narrowing from `width` to nothing and fading from `color` to clear as it ages.
///
///     - name: trail
///       TrailView: {time: 0.2, width: 26, color: "#fff8d8"}
class TrailView : public Drawable {
public:
    /// Seconds that a place stays in the ribbon; 0 keeps none, so that a moved object leaves no streak behind.
    float time = 0.2f;
    /// Units across, at the newest end.
    float width = 20;
    /// A new place is kept once the object is this many units from the last one.
    float minVertexDistance = 4;
    /// While clear, it keeps no new places and the old ones run out.
    bool emitting = true;

    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds > 0 ? seconds : 0; }
    /// Forgets every place at once.
    void Clear() { _points.clear(); }
    /// The places it holds now, oldest first.
    size_t PointCount() const { return _points.size(); }

    Rect LocalBounds() const override;
    void Draw(Batcher& batcher) override;
    std::string CheckFields() const override;

private:
    struct Point {
        Vec2 world{0};
        double born = 0;
    };

    void OnEnable() override { Clear(); }
    void LateUpdate() override;
    /// 1 for a place made now, 0 for one that is `time` old.
    float Freshness(const Point& point) const;

    std::deque<Point> _points;

    COMPONENT(TrailView, time, width, minVertexDistance, emitting, SetTime, Clear)
};
