#include "engine/skeleton/PartMesh.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

/// In the drawing's units: fine enough for a bent outline to look round.
constexpr float CELL_SIZE = 12;
constexpr int MOST_CELLS = 24;

/// The line through a bending part's joints, which decides how far each point follows each bone.
class Chain {
public:
    Chain(const Rig& rig, const RigPart& part) : _softness(part.softness) {
        for (int bone : part.bones) _joints.push_back({rig.bones[bone].pivot, KindOf(rig, bone)});
        const RigBone& last = rig.bones[part.bones.back()];
        const bool endsAtTip = last.hasTip && _joints.back().kind != Kind::Ankle;
        _joints.push_back({endsAtTip ? last.tip : 2.f * last.pivot - _joints[_joints.size() - 2].position});
    }

    /// Adds, for each joint but the first, how far past it the point lies: 0 to 1.
    void Weigh(Vec2 point, std::vector<float>& weights) const {
        const float along = Locate(point);
        float joint = 0;
        for (size_t i = 1; i + 1 < _joints.size(); ++i) {
            joint += Length(i - 1);
            float half = _softness * std::min(Length(i - 1), Length(i)) / 2;
            // Legs are thick for their length and bend far. Spread twice as wide, the bend leaves no fold.
            if (_joints[i].kind != Kind::Plain) half *= 2;
            // A foot keeps its shape up to the instep: the bend lies above it.
            const float middle = _joints[i].kind == Kind::Ankle ? joint - half - Length(i - 1) / 10 : joint;
            weights.push_back(glm::smoothstep(middle - half, middle + half, along));
        }
    }

private:
    enum class Kind { Plain, Knee, Ankle };

    struct Joint {
        Vec2 position;
        Kind kind = Kind::Plain;
    };

    static Kind KindOf(const Rig& rig, int bone) {
        for (const RigReach& reach : rig.reaches) {
            if (reach.IsLeg() && reach.bones[1] == bone) return Kind::Knee;
            if (reach.IsLeg() && reach.target == bone) return Kind::Ankle;
        }
        return Kind::Plain;
    }

    float Length(size_t link) const {
        return std::max(glm::distance(_joints[link].position, _joints[link + 1].position), 0.01f);
    }

    /// How far along the line a point lies. The nearest place jumps on the inside of a corner
    /// and would tear the mesh there, so this is an average over all links that strongly favours the near ones.
    float Locate(Vec2 point) const {
        double sum = 0, weights = 0, start = 0;
        for (size_t link = 0; link + 1 < _joints.size(); ++link) {
            const Vec2 from = _joints[link].position, direction = (_joints[link + 1].position - from) / Length(link);
            const float along = std::clamp(glm::dot(point - from, direction), 0.f, Length(link));
            const float aside = glm::distance(point, from + direction * along);
            const double weight = std::pow(aside + 1.0, -8.0);
            sum += weight * (start + along);
            weights += weight;
            start += Length(link);
        }
        return static_cast<float>(sum / weights);
    }

    std::vector<Joint> _joints;
    float _softness;
};

int CellsAcross(float size) {
    return std::clamp(static_cast<int>(std::ceil(size / CELL_SIZE)), 1, MOST_CELLS);
}

}  // namespace

PartMesh::PartMesh(const Rig& rig, const RigPart& part, const Rect& area) : _bones(part.bones) {
    const bool bends = _bones.size() > 1;
    const Vec2 size = area.Size();
    const int columns = bends ? CellsAcross(size.x) : 1, rows = bends ? CellsAcross(size.y) : 1;
    _rowLength = columns + 1;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 inDrawing = area.min + size * Vec2(column, row) / Vec2(columns, rows);
            _points.push_back({inDrawing, part.fromDrawing.Point(inDrawing)});
        }
    }
    if (!bends) return;
    const Chain chain(rig, part);
    for (const Point& point : _points) chain.Weigh(point.atRest, _weights);
}

Rect PartMesh::Reach(const Pose& pose) const {
    const size_t last = _points.size() - 1, rowLength = static_cast<size_t>(_rowLength);
    std::optional<Rect> reach;
    for (const int bone : _bones) {
        for (const size_t corner : {size_t{0}, rowLength - 1, last + 1 - rowLength, last}) {
            const Vec2 point = pose.Motion(bone).Point(_points[corner].atRest);
            reach = reach ? reach->Including(point) : Rect{point, point};
        }
    }
    return *reach;
}

void PartMesh::Deform(const Pose& pose, std::vector<Vec2>& positions) const {
    positions.clear();
    auto weight = _weights.begin();
    for (const Point& point : _points) {
        Vec2 position = pose.Motion(_bones.front()).Point(point.atRest);
        for (size_t i = 1; i < _bones.size(); ++i, ++weight) {
            if (*weight > 0) position = glm::mix(position, pose.Motion(_bones[i]).Point(point.atRest), *weight);
        }
        positions.push_back(position);
    }
}
