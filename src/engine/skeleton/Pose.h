#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/skeleton/LocalPose.h"

/// Where every bone of a rig stands, in the object's own space. The rig has to outlive it.
class Pose {
public:
    explicit Pose(const Rig& rig);

    /// Places the bones, parents first, and then lets each reach find its target.
    void Resolve(const LocalPose& local);

    /// Changes `local`, which has just been resolved, so that the bone lies at that point.
    void Pin(int bone, Vec2 position, LocalPose& local);

    /// From the bone's space, whose origin is its pivot, to the object's.
    const Affine& Frame(int bone) const { return _frames[bone]; }
    /// From the rest pose to this one, for a point that the bone carries.
    const Affine& Motion(int bone) const { return _motions[bone]; }
    /// The bone's tint and alpha, its ancestors' included.
    Color Tint(int bone) const { return _tints[bone]; }
    /// False for a part of a variant that its slot does not show, and for one faded to nothing.
    bool Shows(int part) const;

private:
    void Place(int bone, const LocalPose& local);
    void PlaceDescendants(const std::vector<int>& chain, const LocalPose& local);
    void ReachWithLeg(const RigReach& reach, const Affine& space);
    void ReachWithNeck(const RigReach& reach, const Affine& space);
    Vec2 RestSpan(int from, int to) const;

    const Rig* _rig;
    std::vector<Affine> _frames;
    std::vector<Affine> _motions;
    std::vector<Color> _tints;
    std::vector<int> _variants;
};
