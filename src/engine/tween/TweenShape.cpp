/*
 * Works out the values of tweens that leave the straight line. Turns and jumps are plain formulas
 * of the share, while punches, shakes and paths lay out a list of stations at their first use and
 * then move between neighbours. The stations carry running distances, so a share of the whole way
 * finds its place whatever the spacing.
 */
#include "engine/tween/TweenShape.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Ease.h"

namespace {

/// Values with the share of the way at which each is reached.
class Stations {
public:
    /// `distance` from the last station, in any unit.
    void Add(Vec4 value, float distance) {
        // Distances 0, 1, 2 and 3 are stored as the totals 0, 1, 3 and 6. The first distance is
        // ignored: At() relies on a first station at 0.
        _reached.push_back(_reached.empty() ? 0 : _reached.back() + distance);
        _values.push_back(value);
    }
    bool IsEmpty() const { return _values.empty(); }

    Vec4 At(float share, Ease between) const {
        // Needs at least one station. With totals 0, 1 and 3, a share of 0.5 wants 1.5, so `next`
        // is 2 and `part` is 0.5 / 2 = 0.25.
        const float wanted = Clamp01(share) * _reached.back();
        // Finds the first station strictly beyond `wanted`. As the first one lies at 0, `next` is
        // at least 1, and the two totals around `wanted` differ, so the division below is never by
        // zero.
        const size_t next = std::ranges::upper_bound(_reached, wanted) - _reached.begin();
        if (next == _values.size()) return _values.back();
        const float part = (wanted - _reached[next - 1]) / (_reached[next] - _reached[next - 1]);
        return Lerp(_values[next - 1], _values[next], Eased(between, part));
    }

private:
    std::vector<float> _reached;
    std::vector<Vec4> _values;
};

/// A shape whose stations are laid out at its first use, when the start value is known.
TweenShape Through(std::function<Stations(const Way&)> layOut, Ease between) {
    // The stations live in the closure and are never laid out again: a shake keeps its random
    // jerks when it is replayed, and a later change of `way` goes unseen.
    return [layOut = std::move(layOut), between, stations = Stations()](const Way& way, float share) mutable {
        if (stations.IsEmpty()) stations = layOut(way);
        return stations.At(share, between);
    };
}

/// Out to `offset(swing, remaining strength)` and finally home again; later swings take longer.
Stations Swings(const Way& way, int vibrato, const std::function<Vec4(int, float)>& offset) {
    // At least two, so that one swing goes out before the last comes home.
    const int count = std::max(2, static_cast<int>(vibrato * way.seconds));
    Stations stations;
    stations.Add(way.start, 0);
    for (int i = 0; i < count; ++i) {
        const bool isLast = i == count - 1;
        // Swing i takes i + 1 units of time. Five swings take 15 units, with strengths 1, 0.8, 0.6
        // and 0.4 before the last returns exactly to the start.
        stations.Add(isLast ? way.start : way.start + offset(i, 1 - static_cast<float>(i) / count), i + 1.f);
    }
    return stations;
}

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2.f * before - 5.f * from + 4.f * to - after;
    const Vec3 cube = 3.f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

Stations AlongPath(const std::vector<Vec3>& points, int stepsPerLeg) {
    Stations stations;
    Vec3 last = points.front();
    stations.Add({last, 0}, 0);
    for (size_t leg = 0; leg + 1 < points.size(); ++leg) {
        const Vec3 from = points[leg];
        const Vec3 to = points[leg + 1];
        // An outer leg lacks a neighbour, so one is mirrored: from 0 to 10 it gets -10 before it
        // and 20 after it.
        const Vec3 before = leg > 0 ? points[leg - 1] : 2.f * from - to;
        const Vec3 after = leg + 2 < points.size() ? points[leg + 2] : 2.f * to - from;
        for (int step = 1; step <= stepsPerLeg; ++step) {
            const float t = static_cast<float>(step) / stepsPerLeg;
            const Vec3 point = step == stepsPerLeg ? to : CatmullRom(before, from, to, after, t);
            // Equal steps of `t` cover unequal lengths on a curve; measuring each piece is what
            // evens out the speed.
            stations.Add({point, 0}, glm::distance(last, point));
            last = point;
        }
    }
    return stations;
}

}  // namespace

TweenShape Shapes::ShortestTurn() {
    return [](const Way& way, float share) {
        // The turn may end whole circles away from `end`: 350 to 10 runs up towards 370, and a
        // share of exactly 1 then gives the 10 itself.
        return share == 1 ? way.end : Vec4(way.start.x + DeltaAngle(way.start.x, way.end.x) * share);
    };
}

TweenShape Shapes::Jump(float height, int count) {
    return [height, count](const Way& way, float share) {
        // With two hops, a share of 0.25 gives a hop of 0.5 and the full height. The clamp keeps
        // an overshooting ease from starting another hop.
        const float hop = glm::fract(Clamp01(share) * count);
        return Lerp(way.start, way.end, share) + Vec4(0, 4 * height * hop * (1 - hop), 0, 0);
    };
}

TweenShape Shapes::Punch(int vibrato, float elasticity) {
    const auto layOut = [=](const Way& way) {
        return Swings(way, vibrato, [&](int swing, float strength) {
            return way.end * strength * (swing % 2 == 0 ? 1 : -Clamp01(elasticity));
        });
    };
    return Through(layOut, Ease::OutQuad);
}

TweenShape Shapes::Shake(int vibrato, float randomness, bool fadesOut) {
    const auto layOut = [=](const Way& way) {
        float angle = Random::Range(0.f, 360.f);
        return Swings(way, vibrato, [&](int, float strength) {
            // A `randomness` of 90 turns each jerk by 90 to 270 degrees from the last.
            angle += 180 + Random::Range(-randomness, randomness);
            return way.end * Vec4(Rotated({fadesOut ? strength : 1, 0}, angle), 0, 0);
        });
    };
    return Through(layOut, Ease::Linear);
}

TweenShape Shapes::Path(std::vector<Vec2> points, bool isCurved) {
    std::vector<Vec3> flat;
    for (const Vec2 point : points) flat.emplace_back(point, 0);
    return Path(std::move(flat), isCurved, PATH_RESOLUTION);
}

TweenShape Shapes::Path(std::vector<Vec3> points, bool isCurved, int resolution) {
    const auto layOut = [points = std::move(points), isCurved, resolution](const Way& way) {
        std::vector<Vec3> all = points;
        // Puts the start value in front unless the path begins there already, which also keeps the
        // list from being empty, as AlongPath() needs.
        if (all.empty() || all.front() != Vec3(way.start)) all.insert(all.begin(), Vec3(way.start));
        return AlongPath(all, isCurved ? std::max(1, resolution) : 1);
    };
    return Through(layOut, Ease::Linear);
}
