#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Affine.h"

/// A joint. It has no angle or scale of its own: at rest everything stands as it was drawn.
struct RigBone {
    std::string name;
    int parent = -1;  ///< Always an earlier bone; -1 for the root.
    Vec2 pivot{};
    bool hasTip = false;
    Vec2 tip{};  ///< Where the bone ends when it is the last one of a bending part.
};

/// Bones that turn and stretch so that the last one ends at a target.
struct RigReach {
    std::vector<int> bones;  ///< Each is the parent of the next. Two make a leg, more make a neck.
    int target = 0;
    float kneeSide = 1;  ///< 1 if a leg's knee lies anticlockwise of the line from hip to foot, else -1.

    bool IsLeg() const { return bones.size() == 2; }
};

/// One picture, carried by one bone or bending along several.
struct RigPart {
    std::string sprite;  ///< "drawing#group", from the content root.
    Affine fromDrawing;  ///< From the drawing's coordinates (y down) to the rest pose.
    std::vector<int> bones;
    float softness = 1;  ///< The share of a bone's length over which a bend is spread, 0 to 1.
    int slot = -1;       ///< The slot that decides whether it shows; -1 if it always does.
};

struct RigVariant {
    std::string name;
    std::vector<int> parts;
};

/// A choice between pictures, such as open and closed eyes. The first variant is the usual one.
struct RigSlot {
    std::string name;
    std::vector<RigVariant> variants;
};

/// How a character is jointed. Positions are those of the rest pose in the object's own units, y up.
struct Rig {
    std::vector<RigBone> bones;
    std::vector<RigReach> reaches;
    std::vector<RigPart> parts;  ///< Back to front.
    std::vector<RigSlot> slots;
};

/// The index of the bone, slot, variant or animation of that name, or -1.
template <class Named>
int IndexOfName(const std::vector<Named>& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}
