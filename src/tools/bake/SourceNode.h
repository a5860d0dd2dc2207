#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ContentNode.h"
#include "tools/bake/Source.h"

/// A `ContentNode` as the baking steps like it: it keeps its document alive, knows its source file, and may stand for
/// a key or for a value that was left out. Asking for the wrong kind of value throws with the file and line.
class SourceNode {
public:
    using Entry = std::pair<SourceNode, SourceNode>;

    static SourceNode Parse(const Source& source);

    const Source& File() const { return _file; }
    /// "path:line".
    std::string Place() const;
    [[noreturn]] void Fail(const std::string& reason) const;

    /// False for the value of a key that is not there.
    explicit operator bool() const { return _role != Role::Absent; }
    bool IsMap() const { return _role == Role::Value && _node->IsMap(); }
    bool IsList() const { return _role == Role::Value && _node->IsList(); }

    SourceNode operator[](const std::string& key) const;
    SourceNode Required(const std::string& key) const;
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    std::string Text() const;
    float Number() const { return NumberIn(Text()); }
    float Number(float ifAbsent) const { return *this ? Number() : ifAbsent; }
    float Positive(float ifAbsent) const;
    /// Reads a number from a piece of this value's text.
    float NumberIn(const std::string& text) const;
    /// False if absent.
    bool Flag() const;
    /// A list's items. An absent value has none, and any other is its own only item.
    std::vector<SourceNode> Items() const;
    /// A map's keys and values in file order. An absent value has none.
    std::vector<Entry> Entries() const;

private:
    enum class Role { Value, Key, Absent };

    SourceNode(Source file, std::shared_ptr<const ContentNode> node, Role role);
    SourceNode Within(const ContentNode& node, Role role = Role::Value) const;

    Source _file;
    /// For a key, its entry; for an absent value, the map that lacks it.
    std::shared_ptr<const ContentNode> _node;
    Role _role;
};
