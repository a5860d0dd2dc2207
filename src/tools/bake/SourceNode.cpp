/*
 * Wraps nodes of a parsed document so that lookups can be chained and checked late. A missing key
 * yields an absent node instead of an error, and the error comes only when a value is demanded
 * from it. Every wrapper shares ownership of the whole document.
 */
#include "tools/bake/SourceNode.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

SourceNode::SourceNode(Source file, std::shared_ptr<const ContentNode> node, Role role)
    : _file(std::move(file)), _node(std::move(node)), _role(role) {}

SourceNode SourceNode::Parse(const Source& source) {
    return {source, std::make_shared<const ContentNode>(ContentNode::Parse(source.Read(), source.path)), Role::Value};
}

SourceNode SourceNode::Within(const ContentNode& node, Role role) const {
    // Points at the inner node but shares ownership of the root, so the document lives as long as
    // any part of it.
    return {_file, std::shared_ptr<const ContentNode>(_node, &node), role};
}

std::string SourceNode::Place() const {
    return fmt::format("{}:{}", _file.path, _node->Line());
}

void SourceNode::Fail(const std::string& reason) const {
    _node->Fail(reason);
}

SourceNode SourceNode::operator[](const std::string& key) const {
    const ContentNode* entry = IsMap() ? _node->Find(key) : nullptr;
    // An absent node keeps the map it was sought in, which gives errors a line to name. Looking
    // further into it gives absent again.
    return entry ? Within(*entry) : Within(*_node, Role::Absent);
}

SourceNode SourceNode::Required(const std::string& key) const {
    if (!(*this)[key]) Fail(fmt::format("'{}' is missing", key));
    return (*this)[key];
}

void SourceNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
    if (*this) _node->AllowOnly(keys);
}

std::string SourceNode::Text() const {
    if (!*this) Fail("expected a single value");
    return _role == Role::Key ? _node->Key() : _node->Text();
}

float SourceNode::Positive(float ifAbsent) const {
    // Only a written value is checked, not the caller's default.
    if (*this && Number() <= 0) Fail("expected a number above 0");
    return Number(ifAbsent);
}

float SourceNode::NumberIn(const std::string& text) const {
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    // The parser stops at the first bad character, so "12px" leaves "px" and fails. It also
    // accepts "inf" and "nan", which the last test refuses.
    if (text.empty() || *end != '\0' || !std::isfinite(number)) Fail(fmt::format("expected a number, not '{}'", text));
    return number;
}

bool SourceNode::Flag() const {
    return *this && _node->Bool();
}

std::vector<SourceNode> SourceNode::Items() const {
    std::vector<SourceNode> items;
    if (IsList()) {
        for (const ContentNode& item : _node->Items()) items.push_back(Within(item));
    } else if (*this) {
        items.push_back(*this);
    }
    return items;
}

std::vector<SourceNode::Entry> SourceNode::Entries() const {
    std::vector<Entry> entries;
    if (!*this) return entries;
    // Key and value wrap the same node and differ only in role.
    for (const ContentNode& entry : _node->Entries()) entries.emplace_back(Within(entry, Role::Key), Within(entry));
    return entries;
}
