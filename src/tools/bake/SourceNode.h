#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "tools/bake/Source.h"

/// A value in a YAML source that knows where it stands. Asking for the wrong kind of value throws a BakeError.
class SourceNode {
public:
    using Entry = std::pair<SourceNode, SourceNode>;

    static SourceNode Parse(const Source& source);

    const Source& File() const { return _file; }
    /// "path:line".
    std::string Place() const;
    [[noreturn]] void Fail(const std::string& reason) const;

    /// False for the value of a key that is not there.
    explicit operator bool() const { return _exists; }
    bool IsMap() const { return _node.IsMap(); }
    bool IsList() const { return _node.IsSequence(); }

    SourceNode operator[](const std::string& key) const;
    SourceNode Required(const std::string& key) const;
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    std::string Text() const;
    float Number() const { return NumberIn(Text()); }
    float Number(float ifAbsent) const { return _exists ? Number() : ifAbsent; }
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
    SourceNode(Source file, const YAML::Node& node, int line, bool exists = true);
    SourceNode Child(const YAML::Node& node) const;

    Source _file;
    const YAML::Node _node;  // Assigning to a node would write through to the document.
    int _line;
    bool _exists;
};
