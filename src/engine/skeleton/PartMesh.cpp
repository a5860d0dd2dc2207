#include "engine/skeleton/PartMesh.h"

#include <algorithm>
#include <cmath>

namespace {

/// In the drawing's units: fine enough for a bent outline to look round.
constexpr float CELL_SIZE = 16;
constexpr int MOST_CELLS = 24;

/// The line through a bending part's joints, which decides how far each point follows each bone.
class Chain {
public:
    Chain(const Rig& rig, const RigPart& part) {
        for (int bone : part.bones) _joints.push_back(rig.bones[bone].pivot);
        const RigBone& last = rig.bones[part.bones.back()];
        _joints.push_back(last.hasTip ? last.tip : 2.f * last.pivot - _joints[_joints.size() - 2]);

        float distance = 0;
        for (size_t joint = 1; joint < part.bones.size(); ++joint) {
            distance += Length(joint - 1);
            const float half = part.softness * std::min(Length(joint - 1), Length(joint)) / 2;
            // A bone that does not hang on the one before is a foot: it stays flat, and the bend lies above it.
            const bool isFoot = rig.bones[part.bones[joint]].parent != part.bones[joint - 1] && joint > 1;
            _bends.push_back({distance - half, isFoot ? distance + half / 4 : distance + half});
        }
    }

    void Weigh(PartMesh::Point& point) const {
        const float distance = DistanceAlong(point.atRest);
        while (point.link + 1 < std::ssize(_bends) && distance > _bends[point.link].end) ++point.link;
        point.blend = glm::smoothstep(_bends[point.link].start, _bends[point.link].end, distance);
    }

private:
    struct Bend {
        float start, end;
    };

    float Length(size_t link) const { return std::max(glm::distance(_joints[link], _joints[link + 1]), 0.01f); }

    /// The nearest place on the line jumps on the inside of a corner and would tear the mesh there. This is an
    /// average over all links that strongly favours the near ones.
    float DistanceAlong(Vec2 point) const {
        double sum = 0, weights = 0, start = 0;
        for (size_t link = 0; link + 1 < _joints.size(); ++link) {
            const Vec2 direction = (_joints[link + 1] - _joints[link]) / Length(link);
            const float along = std::clamp(glm::dot(point - _joints[link], direction), 0.f, Length(link));
            const double weight = std::pow(glm::distance(point, _joints[link] + direction * along) + 1.0, -8.0);
            sum += weight * (start + along);
            weights += weight;
            start += Length(link);
        }
        return static_cast<float>(sum / weights);
    }

    std::vector<Vec2> _joints;
    std::vector<Bend> _bends;
};

int CellsAcross(float size) { return std::clamp(static_cast<int>(std::ceil(std::abs(size) / CELL_SIZE)), 1, MOST_CELLS); }

}  // namespace

PartMesh::PartMesh(const Rig& rig, const RigPart& part, Vec2 corner, Vec2 oppositeCorner) : _bones(part.bones) {
    const bool bends = _bones.size() > 1;
    const Vec2 size = oppositeCorner - corner;
    const int columns = bends ? CellsAcross(size.x) : 1, rows = bends ? CellsAcross(size.y) : 1;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 inDrawing = corner + size * Vec2(column, row) / Vec2(columns, rows);
            _points.push_back({inDrawing, part.fromDrawing.Apply(inDrawing)});
            if (row == rows || column == columns) continue;
            const int here = row * (columns + 1) + column, below = here + columns + 1;
            for (int index : {here, here + 1, below, below, here + 1, below + 1}) {
                _triangles.push_back(static_cast<uint16_t>(index));
            }
        }
    }
    if (!bends) return;
    const Chain chain(rig, part);
    for (Point& point : _points) chain.Weigh(point);
}

void PartMesh::Deform(const Pose& pose, std::vector<Vec2>& positions) const {
    positions.clear();
    for (const Point& point : _points) {
        Vec2 position = pose.Motion(_bones[point.link]).Apply(point.atRest);
        if (point.blend > 0) {
            position = glm::mix(position, pose.Motion(_bones[point.link + 1]).Apply(point.atRest), point.blend);
        }
        positions.push_back(position);
    }
}
