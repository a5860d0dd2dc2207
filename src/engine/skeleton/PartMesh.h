#pragma once

#include <vector>

#include "engine/skeleton/Pose.h"

/// The grid that a part's picture is stretched over: one cell for a stiff part, many for one that bends.
class PartMesh {
public:
    struct Point {
        Vec2 inDrawing{};
        Vec2 atRest{};
    };

    /// Covers an area that is given in the drawing's coordinates.
    PartMesh(const Rig& rig, const RigPart& part, const Rect& area);

    const std::vector<Point>& Points() const { return _points; }
    /// The points run row by row.
    int RowLength() const { return _rowLength; }

    /// Replaces `positions` with where the points lie in that pose.
    void Deform(const Pose& pose, std::vector<Vec2>& positions) const;
    /// Holds where the points lie in that pose, found from the corners alone: each point is a blend of what its bones
    /// make of it, and so lies within what they make of the corners.
    Rect Reach(const Pose& pose) const;

private:
    std::vector<int> _bones;
    std::vector<Point> _points;
    int _rowLength = 0;
    std::vector<float> _weights;  ///< For each point, how far it follows each bone after the first.
};
