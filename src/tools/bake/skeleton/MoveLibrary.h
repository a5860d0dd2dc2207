#pragma once

#include <deque>
#include <string>
#include <vector>

#include "tools/bake/skeleton/Move.h"

/// The moves that one rig knows, read on demand and fitted to that rig.
class MoveLibrary {
public:
    /// The rig has to be complete, and to outlive the library. Its name is for error messages.
    MoveLibrary(const Rig& rig, std::string rigName) : _rig(rig), _rigName(std::move(rigName)) {}

    /// Takes the size, lacks, tune, included moves and own moves of a rig or skeleton file.
    void AddFile(const SourceNode& file);
    /// Takes a map of names to moves that are written for this very rig.
    void AddOwn(const SourceNode& moves);

    /// Each name once, in order of first appearance.
    std::vector<std::string> Names() const;
    /// `name` has to be one of Names().
    Move Build(const std::string& name);

private:
    struct Definition {
        std::string name;
        SourceNode node;
        bool isIncluded = false;
        float size = 0;  ///< The height that its distances were written for; 0 if they are to be taken as they are.
        std::vector<std::string> optional;
        bool isBeingRead = false;
    };

    void Include(const SourceNode& file);
    Definition* Find(const std::string& name);
    Move Read(Definition& definition);
    Move Read(const SourceNode& node, const Definition& owner);
    Move ReadBase(const SourceNode& node, const Definition& owner);
    Move ReadBones(const SourceNode& node, const Definition& owner) const;
    void ReadShow(const SourceNode& node, const Definition& owner, Move& move) const;
    /// The bones that a key names, with -1 in place of each that may be, and is, missing.
    std::vector<int> BonesNamed(const SourceNode& key, const Definition& owner) const;
    void RequireOptional(const SourceNode& where, const char* kind, const std::string& name,
                         const Definition& owner) const;

    const Rig& _rig;
    std::string _rigName;
    std::deque<Definition> _definitions;
    std::vector<std::string> _lacks;
    std::map<int, float> _tune;
    float _size = 0;
};
