#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/skeleton/Rig.h"
#include "tools/bake/SourceNode.h"

/// Gathers the bones, reaches, parts and slots of a rig file, and those that a skeleton file adds to it.
class RigReader {
public:
    /// `toObject` takes the drawing's coordinates to the object's.
    explicit RigReader(const Affine& toObject);

    /// Names the SVG that parts come from unless they name their own.
    void SetDrawing(const SourceNode& where, const std::string& name);
    void Add(const SourceNode& file);
    void Hide(const SourceNode& pattern);
    Rig Finish() const;

private:
    struct NamedPart {
        std::string name;
        RigPart part;
        std::vector<int> variants;  ///< Those of its slot that show it.
    };

    void AddBone(const SourceNode& name, const SourceNode& node);
    void AddReach(const SourceNode& node);
    void AddParts(const SourceNode& parts);
    void AddPart(const std::string& name, const SourceNode& node);
    void AddSlot(const SourceNode& name, const SourceNode& node);
    void AddVariant(int slot, const SourceNode& name, const std::vector<std::string>& parts);

    int Bone(const SourceNode& name) const;
    std::list<NamedPart>::iterator Part(const SourceNode& where, const std::string& name);
    /// The drawing that "group" or "drawing#group" lies in.
    Source DrawingOf(const SourceNode& where, const std::string& sprite) const;
    const std::vector<std::string>& GroupsOf(const Source& drawing);

    Affine _toObject;
    Rig _rig;  ///< Its parts wait in `_parts` until their order is settled.
    std::list<NamedPart> _parts;
    Source _drawing;
    std::map<std::string, std::vector<std::string>> _groups;
};

/// Reads [x, y].
Vec2 ReadPoint(const SourceNode& node);
