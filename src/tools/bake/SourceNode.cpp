#include "tools/bake/SourceNode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include <fmt/format.h>

#include "tools/bake/BakeError.h"

SourceNode::SourceNode(Source file, const YAML::Node& node, int line, bool exists)
    : _file(std::move(file)), _node(node), _line(line), _exists(exists) {}

SourceNode SourceNode::Parse(const Source& source) {
    try {
        return {source, YAML::Load(source.Read()), 1};
    } catch (const YAML::Exception& error) {
        throw BakeError(fmt::format("{}:{}", source.path, error.mark.line + 1), error.msg);
    }
}

SourceNode SourceNode::Child(const YAML::Node& node) const {
    return {_file, node, node.IsNull() ? _line : node.Mark().line + 1};
}

std::string SourceNode::Place() const {
    return fmt::format("{}:{}", _file.path, _line);
}

void SourceNode::Fail(const std::string& reason) const {
    throw BakeError(Place(), reason);
}

SourceNode SourceNode::operator[](const std::string& key) const {
    if (IsMap() && _node[key]) return Child(_node[key]);
    return {_file, YAML::Node(), _line, false};
}

SourceNode SourceNode::Required(const std::string& key) const {
    if (!(*this)[key]) Fail(fmt::format("'{}' is missing", key));
    return (*this)[key];
}

void SourceNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::count(keys, key.Text()) > 0) continue;
        key.Fail(fmt::format("unknown key '{}'; expected one of {}", key.Text(), fmt::join(keys, ", ")));
    }
}

std::string SourceNode::Text() const {
    if (!_node.IsScalar()) Fail("expected a single value");
    return _node.Scalar();
}

float SourceNode::Positive(float ifAbsent) const {
    if (_exists && Number() <= 0) Fail("expected a number above 0");
    return Number(ifAbsent);
}

float SourceNode::NumberIn(const std::string& text) const {
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(number)) Fail(fmt::format("expected a number, not '{}'", text));
    return number;
}

bool SourceNode::Flag() const {
    if (_exists && Text() != "true" && Text() != "false") Fail("expected true or false");
    return _exists && Text() == "true";
}

std::vector<SourceNode> SourceNode::Items() const {
    std::vector<SourceNode> items;
    if (IsList()) {
        for (const YAML::Node& item : _node) items.push_back(Child(item));
    } else if (_exists) {
        items.push_back(*this);
    }
    return items;
}

std::vector<SourceNode::Entry> SourceNode::Entries() const {
    if (_exists && !IsMap()) Fail("expected a map of keys and values");
    std::vector<Entry> entries;
    std::set<std::string> seen;
    for (const auto& entry : _node) {
        const SourceNode key = Child(entry.first);
        if (!seen.insert(key.Text()).second) key.Fail(fmt::format("'{}' is given twice", key.Text()));
        entries.emplace_back(key, key.Child(entry.second));
    }
    return entries;
}
