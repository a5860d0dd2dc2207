#pragma once

#include "engine/scene/Component.h"

/// One curve of the egg shuffle, from the spot that its object stands on to another. Child 0 marks the start; the
/// other children, in order, are the points of the curve, the last on the other spot. They move with the object,
/// so `SetPath` takes their places before it moves.
class CompsognathusGame2_localPath : public Component {
public:
    /// World positions of the curve's points; empty until `SetPath`.
    std::vector<Vec2> paths;
    /// Where the object stood at `SetPath`.
    Vec2 originalPos{0};

    void SetPath();
    /// Moves the object along the curve in 1 s of tween time, then calls `endCallback`.
    void StartPath(Action endCallback);
    /// Back to where it stood.
    void Reset();

    COMPONENT(CompsognathusGame2_localPath)
};
